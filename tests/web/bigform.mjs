// tests/web/bigform.mjs: big forms for the browser designer. `bigFormText(count)` writes a data
// module of `count` components (a quarter each of servers with a binding and a handler, UDP
// servers, clients with a handler and anti-freezes) laid out row by row down a tall form, so that
// most of it is out of view; `placeOf(index)` says where each one stands. `stackedPlaceOf` lays
// them out as the form file benchmark does, many at each place of a 500 by 300 pixel square.
export const columns = 12;
export const step = {x: 96, y: 48};

export function placeOf(index) {
  return {left: 8 + (index % columns) * step.x, top: 8 + Math.floor(index / columns) * step.y};
}

export function stackedPlaceOf(index) {
  return {left: index % 500, top: index % 300};
}

function component(index, placed) {
  const {left, top} = placed(index);
  const place = `    Left = ${left}\n    Top = ${top}\n`;
  switch (index % 4) {
    case 0:
      return `  object KvTCPServer${index}: TKvTCPServer\n    Bindings = <\n      item\n` +
          `        IP = '0.0.0.0'\n        Port = ${index % 65536}\n      end>\n` +
          `    DefaultPort = 80\n    OnExecute = KvTCPServer${index}Execute\n${place}  end\n`;
    case 1:
      return `  object KvUDPServer${index}: TKvUDPServer\n${place}  end\n`;
    case 2:
      return `  object KvTCPClient${index}: TKvTCPClient\n` +
          `    OnConnected = KvTCPClient${index}Connected\n${place}  end\n`;
    default:
      return `  object KvAntiFreeze${index}: TKvAntiFreeze\n${place}  end\n`;
  }
}

export function nameOf(index) {
  return `${['KvTCPServer', 'KvUDPServer', 'KvTCPClient', 'KvAntiFreeze'][index % 4]}${index}`;
}

// The form is as big as its components reach, with a step to spare.
export function bigFormText(count, place = placeOf) {
  const parts = [];
  let width = 0, height = 0;
  for (let i = 0; i < count; i++) {
    const {left, top} = place(i);
    width = Math.max(width, left + step.x);
    height = Math.max(height, top + step.y);
    parts.push(component(i, place));
  }
  return `object DataModule1: TDataModule\n  OldCreateOrder = False\n` +
      `  Height = ${height}\n  Width = ${width}\n${parts.join('')}end\n`;
}
