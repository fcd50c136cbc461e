// host/web/defaultaction.js: the designer's default action on a component (a double click, or
// Enter on the surface or a structure row): the component editor's Edit. Where that gives the
// default event a handler, or finds the one it has, the inspector shows that event's row.
import {focusEvent} from './inspector.js';
import {act} from './store.js';

export async function runDefault(name) {
  const reply = await act('default', {component: name});
  if (reply?.event) focusEvent(reply.event);
}
