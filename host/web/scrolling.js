// host/web/scrolling.js: drawing again what a scroller shows, once a frame however often it
// scrolls, and when the window's size changes what fits in it.
export function onScroll(scroller, draw) {
  let asked = false;
  const again = () => {
    if (asked) return;
    asked = true;
    requestAnimationFrame(() => {
      asked = false;
      draw();
    });
  };
  scroller.addEventListener('scroll', again, {passive: true});
  window.addEventListener('resize', again);
}
