// host/web/problems.js: the Problems view under the form: what the check of the form's bindings
// and wiring finds, one line a finding, redrawn when the findings changed. Clicking a line selects its
// component and opens nothing.
import {el} from './dom.js';
import {select} from './selection.js';

function counted(count, word) {
  return `${count} ${word}${count === 1 ? '' : 's'}`;
}

// The components on which the check finds an error: the surface marks them.
export function componentsWithErrors(state) {
  return new Set(
      (state.problems || []).filter((p) => p.severity === 'error').map((p) => p.component));
}

let drawnVersion;

export function drawProblems(state) {
  if (state.problemsVersion === drawnVersion) return;
  drawnVersion = state.problemsVersion;
  const problems = state.problems || [];
  const errors = problems.filter((p) => p.severity === 'error').length;
  const title = el('div', {
    class: 'problems-title',
    text: `Problems: ${counted(errors, 'error')}, ${counted(problems.length - errors, 'warning')}`
  });
  const list = el('ul', {class: 'problems-list'});
  for (const problem of problems) {
    const line = el(
        'button', {
          type: 'button',
          class: `problem ${problem.severity}`,
          'data-component': problem.component,
          'data-rule': problem.rule,
          onclick: () => select([problem.component])
        },
        el('span', {class: 'problem-severity', text: problem.severity}),
        el('span', {class: 'problem-text', text: problem.text}),
        el('span', {class: 'problem-rule', text: `[${problem.rule}]`}));
    list.append(el('li', {}, line));
  }
  document.getElementById('problems').replaceChildren(title, list);
}
