// host/web/problems.js: the Problems view under the form: what the check of the form's bindings
// and wiring finds, one line a finding, redrawn when the findings changed; only the lines in view
// are in the page (a row list). Clicking a line selects its component and opens nothing.
import {el} from './dom.js';
import {RowList} from './rowlist.js';
import {select} from './selection.js';

const rowHeight = 20;

function counted(count, word) {
  return `${count} ${word}${count === 1 ? '' : 's'}`;
}

// The components on which the check finds an error: the surface marks them. Worked out once for
// each list of findings.
let errorsOf = {problems: null, names: new Set()};

export function componentsWithErrors(state) {
  const problems = state.problems || [];
  if (errorsOf.problems !== problems)
    errorsOf = {
      problems,
      names: new Set(problems.filter((p) => p.severity === 'error').map((p) => p.component))
    };
  return errorsOf.names;
}

function setText(node, text) {
  if (node.textContent !== text) node.textContent = text;
}

// A line's button keeps its place in the list; what it says follows the finding at that place.
const lines = {
  key: (problem, index) => index,
  build: () => el('li', {},
                  el('button', {type: 'button', class: 'problem'},
                     el('span', {class: 'problem-severity'}), el('span', {class: 'problem-text'}),
                     el('span', {class: 'problem-rule'}))),
  update: (node, problem) => {
    const line = node.firstChild;
    const [severity, text, rule] = line.children;
    line.className = `problem ${problem.severity}`;
    line.dataset.component = problem.component;
    line.dataset.rule = problem.rule;
    line.title = problem.text;
    line.onclick = () => select([problem.component]);
    setText(severity, problem.severity);
    setText(text, problem.text);
    setText(rule, `[${problem.rule}]`);
  },
};

let view = null;

function build() {
  const box = document.getElementById('problems');
  const title = el('div', {class: 'problems-title'});
  box.replaceChildren(title);
  const list = new RowList(box, box, rowHeight, lines, 'ul');
  list.box.classList.add('problems-list');
  return {title, list, version: undefined};
}

export function drawProblems(state) {
  view ??= build();
  if (state.problemsVersion === view.version) return;
  view.version = state.problemsVersion;
  const problems = state.problems || [];
  const errors = problems.filter((p) => p.severity === 'error').length;
  view.title.textContent =
      `Problems: ${counted(errors, 'error')}, ${counted(problems.length - errors, 'warning')}`;
  view.list.show(problems);
}
