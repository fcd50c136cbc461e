// tests/web/bigform.mjs: big forms for the browser designer. `bigFormText(count)` writes a data
// module of `count` components laid out row by row down a tall form (a quarter each of servers
// with a binding and a handler, UDP servers, clients with a handler and anti-freezes), so that
// most of it is out of view; `placeOf(index)` says where each one stands.
export const columns = 12;
export const step = {x: 96, y: 48};

export function placeOf(index) {
  return {left: 8 + (index % columns) * step.x, top: 8 + Math.floor(index / columns) * step.y};
}

function component(index) {
  const {left, top} = placeOf(index);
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

export function bigFormText(count) {
  const height = placeOf(count - 1).top + step.y + 8;
  const parts = [`object DataModule1: TDataModule\n  OldCreateOrder = False\n` +
                 `  Height = ${height}\n  Width = ${columns * step.x + 16}\n`];
  for (let i = 0; i < count; i++) parts.push(component(i));
  parts.push('end\n');
  return parts.join('');
}
