object DataModule1: TDataModule1
  OldCreateOrder = False
  Height = 150
  Width = 215
  object KvTCPServer1: TKvTCPServer
    Bindings = <
      item
        IP = '0.0.0.0'
        Port = 80
      end
      item
        IP = '::'
        IPVersion = Kv_IPv6
        Port = 80
      end>
    DefaultPort = 80
    OnExecute = KvTCPServer1Execute
    Left = 40
    Top = 16
  end
  object KvUDPServer1: TKvUDPServer
    Left = 128
    Top = 16
  end
  object KvTCPClient1: TKvTCPClient
    OnConnected = KvTCPClient1Connected
    Left = 40
    Top = 80
  end
  object KvAntiFreeze1: TKvAntiFreeze
    Left = 128
    Top = 80
  end
end
