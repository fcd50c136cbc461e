// host/web/rowlist.js: a long list of rows of one height that keeps in the page only the rows in
// view and a margin around them, and draws again as its scroller scrolls. A row's node is built
// once for its item's key and brought up to date while it stays drawn; the list's box is as tall
// as all its rows, so that the scroll bar says where the view stands.
import {el} from './dom.js';
import {onScroll} from './scrolling.js';

const margin = 20;  // rows drawn beyond each edge of the view

export class RowList {
  // The rows go into a box appended to `parent`, inside `scroller`, which is positioned so that
  // the box's offset is within it; `row` has key(item, index), build(item) and update(node, item).
  constructor(scroller, parent, rowHeight, row, tag = 'div') {
    Object.assign(this, {scroller, rowHeight, row, items: [], drawn: new Map()});
    this.box = el(tag, {class: 'row-list'});
    parent.append(this.box);
    onScroll(scroller, () => this.draw());
  }

  show(items) {
    this.items = items;
    this.box.style.height = `${items.length * this.rowHeight}px`;
    this.draw();
  }

  // The rows from the first to the last in view, with the margin. A list that got shorter than
  // where its view stood is drawn from its end, which the scroller then moves up to.
  range() {
    const top = this.scroller.scrollTop - this.box.offsetTop;
    const first =
        Math.max(0, Math.min(Math.floor(top / this.rowHeight), this.items.length) - margin);
    const last = Math.min(this.items.length,
                          Math.ceil((top + this.scroller.clientHeight) / this.rowHeight) + margin);
    return {first, last: Math.max(first, last)};
  }

  draw() {
    const {first, last} = this.range();
    const wanted = new Map();
    for (let i = first; i < last; i++) wanted.set(this.row.key(this.items[i], i), this.items[i]);
    for (const [key, node] of this.drawn) {
      if (wanted.has(key)) continue;
      node.remove();
      this.drawn.delete(key);
    }
    this.box.style.paddingTop = `${first * this.rowHeight}px`;
    let next = this.box.firstElementChild;
    for (const [key, item] of wanted) {
      let node = this.drawn.get(key);
      if (!node) {
        node = this.row.build(item);
        node.style.height = `${this.rowHeight}px`;
        this.drawn.set(key, node);
      }
      this.row.update(node, item);
      if (node === next)
        next = next.nextElementSibling;
      else
        this.box.insertBefore(node, next);
    }
  }
}
