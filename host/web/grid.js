// host/web/grid.js: the design grid that places snap to, in the form's pixels.
export const gridStep = 8;

export function snap(value) {
  return Math.max(0, Math.round(value / gridStep) * gridStep);
}
