// host/web/placeindex.js: the components by where they stand and by name: each one's index in
// the components' list, kept in square cells of the form, so that the components whose place
// lies in a box are found by looking only at the cells under it.
const cellSize = 256;

function cellOf(value) {
  return Math.floor(value / cellSize);
}

export class PlaceIndex {
  constructor(components) {
    this.components = components;
    this.cells = new Map();
    this.byName = new Map();
    components.forEach((c, index) => {
      this.byName.set(c.name, index);
      const key = `${cellOf(c.left)},${cellOf(c.top)}`;
      const cell = this.cells.get(key);
      if (cell)
        cell.push(index);
      else
        this.cells.set(key, [index]);
    });
  }

  indexOf(name) {
    return this.byName.get(name) ?? -1;
  }

  // The indices, in the list's order, of the components whose (left, top) lies in the box.
  within({left, top, right, bottom}) {
    const found = [];
    for (let y = cellOf(top); y <= cellOf(bottom); y++)
      for (let x = cellOf(left); x <= cellOf(right); x++)
        for (const index of this.cells.get(`${x},${y}`) ?? []) {
          const c = this.components[index];
          if (c.left >= left && c.left <= right && c.top >= top && c.top <= bottom)
            found.push(index);
        }
    return found.sort((a, b) => a - b);
  }
}
