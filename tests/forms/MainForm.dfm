object Form1: TForm1
  Left = 248
  Top = 130
  Caption = 'Relay console '#8212' '#1057#1077#1088#1074#1077#1088
  ClientHeight = 561
  ClientWidth = 784
  Color = clBtnFace
  Constraints.MinHeight = 400
  Constraints.MinWidth = 600
  Font.Charset = DEFAULT_CHARSET
  Font.Color = clWindowText
  Font.Height = -11
  Font.Name = 'Tahoma'
  Font.Style = []
  Menu = MainMenu1
  OldCreateOrder = False
  Position = poScreenCenter
  OnCloseQuery = FormCloseQuery
  OnCreate = FormCreate
  PixelsPerInch = 96
  TextHeight = 13
  object pnlTop: TPanel
    Left = 0
    Top = 0
    Width = 784
    Height = 49
    Align = alTop
    BevelOuter = bvNone
    ParentBackground = False
    TabOrder = 0
    object lblTitle: TLabel
      Left = 12
      Top = 6
      Width = 164
      Height = 23
      Caption = #1057#1077#1088#1074#1077#1088' '#1088#1077#1083#1077
      Font.Charset = DEFAULT_CHARSET
      Font.Color = clNavy
      Font.Height = -19
      Font.Name = 'Tahoma'
      Font.Style = [fsBold]
      ParentFont = False
    end
    object lblState: TLabel
      Left = 12
      Top = 30
      Width = 58
      Height = 13
      Caption = 'Not started'
      Font.Charset = DEFAULT_CHARSET
      Font.Color = clGrayText
      Font.Height = -11
      Font.Name = 'Tahoma'
      Font.Style = [fsItalic]
      ParentFont = False
    end
    object pnlTopButtons: TPanel
      Left = 538
      Top = 0
      Width = 246
      Height = 49
      Align = alRight
      BevelOuter = bvNone
      TabOrder = 0
      object btnStart: TButton
        Left = 8
        Top = 12
        Width = 75
        Height = 25
        Caption = '&Start'
        Default = True
        TabOrder = 0
        OnClick = btnStartClick
      end
      object btnStop: TButton
        Left = 88
        Top = 12
        Width = 75
        Height = 25
        Caption = 'S&top'
        Enabled = False
        TabOrder = 1
        OnClick = btnStopClick
      end
      object btnClose: TButton
        Left = 168
        Top = 12
        Width = 75
        Height = 25
        Cancel = True
        Caption = '&Close'
        ModalResult = 2
        TabOrder = 2
      end
    end
  end
  object StatusBar1: TStatusBar
    Left = 0
    Top = 542
    Width = 784
    Height = 19
    Panels = <
      item
        Text = 'Port 6000'
        Width = 120
      end
      item
        Text = #1050#1083#1080#1077#1085#1090#1099': 0'
        Width = 140
      end
      item
        Width = 50
      end>
  end
  object pnlClients: TPanel
    Left = 0
    Top = 49
    Width = 185
    Height = 493
    Align = alLeft
    BevelOuter = bvNone
    TabOrder = 1
    object lblClients: TLabel
      Left = 0
      Top = 0
      Width = 185
      Height = 16
      Align = alTop
      AutoSize = False
      Caption = ' Connected clients'
      Color = clActiveCaption
      Font.Charset = DEFAULT_CHARSET
      Font.Color = clCaptionText
      Font.Height = -11
      Font.Name = 'Tahoma'
      Font.Style = [fsBold]
      ParentColor = False
      ParentFont = False
      Transparent = False
      Layout = tlCenter
    end
    object lbClients: TListBox
      Left = 0
      Top = 16
      Width = 185
      Height = 436
      Align = alClient
      ItemHeight = 13
      Items.Strings = (
        '10.0.0.12:50412'
        '10.0.0.31:50977'
        '[fe80::1]:61022')
      PopupMenu = pmClients
      TabOrder = 0
      OnDblClick = lbClientsDblClick
    end
    object pnlClientButtons: TPanel
      Left = 0
      Top = 452
      Width = 185
      Height = 41
      Align = alBottom
      BevelOuter = bvNone
      TabOrder = 1
      object btnKick: TButton
        Left = 8
        Top = 8
        Width = 81
        Height = 25
        Caption = '&Disconnect'
        TabOrder = 0
        OnClick = btnKickClick
      end
      object btnRefresh: TButton
        Left = 96
        Top = 8
        Width = 81
        Height = 25
        Caption = '&Refresh'
        TabOrder = 1
        OnClick = btnRefreshClick
      end
    end
  end
  object Splitter1: TSplitter
    Left = 185
    Top = 49
    Width = 4
    Height = 493
    MinSize = 120
  end
  object PageControl1: TPageControl
    Left = 189
    Top = 49
    Width = 595
    Height = 493
    ActivePage = tsLog
    Align = alClient
    TabOrder = 2
    object tsLog: TTabSheet
      Caption = #1046#1091#1088#1085#1072#1083
      object memLog: TMemo
        Left = 0
        Top = 0
        Width = 587
        Height = 436
        Align = alClient
        Font.Charset = DEFAULT_CHARSET
        Font.Color = clWindowText
        Font.Height = -12
        Font.Name = 'Consolas'
        Font.Style = []
        Lines.Strings = (
          'Relay console ready.'
          'Listening is off until Start is pressed.')
        ParentFont = False
        ReadOnly = True
        ScrollBars = ssBoth
        TabOrder = 0
        WordWrap = False
      end
      object pnlLogTools: TPanel
        Left = 0
        Top = 436
        Width = 587
        Height = 29
        Align = alBottom
        BevelOuter = bvNone
        TabOrder = 1
        object chkAutoScroll: TCheckBox
          Left = 8
          Top = 6
          Width = 121
          Height = 17
          Caption = 'Follow new lines'
          Checked = True
          State = cbChecked
          TabOrder = 0
        end
        object btnClearLog: TButton
          Left = 504
          Top = 2
          Width = 75
          Height = 25
          Anchors = [akTop, akRight]
          Caption = 'C&lear'
          TabOrder = 1
          OnClick = btnClearLogClick
        end
      end
    end
    object tsSettings: TTabSheet
      Caption = #1053#1072#1089#1090#1088#1086#1081#1082#1080
      ImageIndex = 1
      object gbNetwork: TGroupBox
        Left = 8
        Top = 8
        Width = 297
        Height = 185
        Caption = ' Network '
        TabOrder = 0
        object lblPort: TLabel
          Left = 16
          Top = 28
          Width = 24
          Height = 13
          Caption = '&Port:'
          FocusControl = edtPort
        end
        object lblBindAddress: TLabel
          Left = 16
          Top = 60
          Width = 68
          Height = 13
          Caption = '&Bind address:'
          FocusControl = cbBindAddress
        end
        object lblGreeting: TLabel
          Left = 16
          Top = 92
          Width = 48
          Height = 13
          Caption = 'Gr'#252#223'&e:'
          FocusControl = edtGreeting
        end
        object edtPort: TEdit
          Left = 112
          Top = 24
          Width = 73
          Height = 21
          MaxLength = 5
          NumbersOnly = True
          TabOrder = 0
          Text = '6000'
        end
        object cbBindAddress: TComboBox
          Left = 112
          Top = 56
          Width = 169
          Height = 21
          Style = csDropDownList
          ItemIndex = 0
          TabOrder = 1
          Text = '0.0.0.0'
          Items.Strings = (
            '0.0.0.0'
            '127.0.0.1'
            '::')
        end
        object edtGreeting: TEdit
          Left = 112
          Top = 88
          Width = 169
          Height = 21
          TabOrder = 2
          Text = 'Hello '#8211' '#20320#22909
        end
        object chkIPv6: TCheckBox
          Left = 16
          Top = 124
          Width = 177
          Height = 17
          Caption = 'Also listen on IPv6'
          TabOrder = 3
        end
        object chkAutoStart: TCheckBox
          Left = 16
          Top = 148
          Width = 177
          Height = 17
          Caption = 'Start when the program opens'
          Checked = True
          State = cbChecked
          TabOrder = 4
        end
      end
      object rgLogLevel: TRadioGroup
        Left = 320
        Top = 8
        Width = 257
        Height = 113
        Caption = ' Log level '
        ItemIndex = 1
        Items.Strings = (
          'Errors only'
          'Connections'
          'Everything, with data')
        TabOrder = 1
      end
      object gbLimits: TGroupBox
        Left = 8
        Top = 200
        Width = 297
        Height = 89
        Caption = ' Limits '
        TabOrder = 2
        object lblMaxClients: TLabel
          Left = 16
          Top = 28
          Width = 61
          Height = 13
          Caption = 'Max clients:'
        end
        object lblTimeout: TLabel
          Left = 16
          Top = 56
          Width = 64
          Height = 13
          Caption = 'Idle timeout:'
        end
        object seMaxClients: TSpinEdit
          Left = 112
          Top = 24
          Width = 73
          Height = 22
          MaxValue = 1000
          MinValue = 1
          TabOrder = 0
          Value = 50
        end
        object seTimeout: TSpinEdit
          Left = 112
          Top = 52
          Width = 73
          Height = 22
          Increment = 5
          MaxValue = 3600
          MinValue = 0
          TabOrder = 1
          Value = 300
        end
      end
    end
    object tsSessions: TTabSheet
      Caption = 'Sessions'
      ImageIndex = 2
      object sgSessions: TStringGrid
        Left = 0
        Top = 0
        Width = 587
        Height = 424
        Align = alClient
        ColCount = 5
        DefaultRowHeight = 18
        FixedCols = 0
        RowCount = 12
        Options = [goFixedVertLine, goFixedHorzLine, goVertLine, goHorzLine, goColSizing, goRowSelect]
        TabOrder = 0
        ColWidths = (
          120
          140
          90
          90
          120)
      end
      object pnlSessionTools: TPanel
        Left = 0
        Top = 424
        Width = 587
        Height = 41
        Align = alBottom
        BevelOuter = bvNone
        TabOrder = 1
        object lblSessionCount: TLabel
          Left = 8
          Top = 14
          Width = 54
          Height = 13
          Caption = '0 sessions'
        end
        object btnExport: TButton
          Left = 496
          Top = 8
          Width = 83
          Height = 25
          Anchors = [akRight, akBottom]
          Caption = '&Export'#8230
          TabOrder = 0
          OnClick = btnExportClick
        end
      end
    end
  end
  object MainMenu1: TMainMenu
    Left = 624
    Top = 96
    object mnuFile: TMenuItem
      Caption = '&File'
      object mnuFileStart: TMenuItem
        Caption = '&Start listening'
        ShortCut = 16467
        OnClick = btnStartClick
      end
      object mnuFileStop: TMenuItem
        Caption = 'S&top listening'
        Enabled = False
        OnClick = btnStopClick
      end
      object N1: TMenuItem
        Caption = '-'
      end
      object mnuFileExit: TMenuItem
        Caption = 'E&xit'
        ShortCut = 32883
        OnClick = mnuFileExitClick
      end
    end
    object mnuView: TMenuItem
      Caption = '&View'
      object mnuViewLog: TMenuItem
        Caption = '&Log'
        Checked = True
        GroupIndex = 1
        RadioItem = True
      end
      object mnuViewSessions: TMenuItem
        Caption = '&Sessions'
        GroupIndex = 1
        RadioItem = True
      end
    end
    object mnuHelp: TMenuItem
      Caption = '&Help'
      object mnuHelpAbout: TMenuItem
        Caption = '&About'#8230
        OnClick = mnuHelpAboutClick
      end
    end
  end
  object pmClients: TPopupMenu
    Left = 624
    Top = 144
    object pmiDisconnect: TMenuItem
      Caption = '&Disconnect'
      OnClick = btnKickClick
    end
    object pmiCopyAddress: TMenuItem
      Caption = '&Copy address'
      ShortCut = 16451
    end
  end
  object KvTCPServer1: TKvTCPServer
    Bindings = <
      item
        IP = '0.0.0.0'
        Port = 6000
      end
      item
        IP = '::1'
        IPVersion = Kv_IPv6
        Port = 6000
      end>
    DefaultPort = 6000
    MaxConnections = 50
    OnConnect = KvTCPServer1Connect
    OnDisconnect = KvTCPServer1Disconnect
    OnExecute = KvTCPServer1Execute
    Left = 624
    Top = 192
  end
  object tmrStatus: TTimer
    Interval = 1000
    OnTimer = tmrStatusTimer
    Left = 624
    Top = 240
  end
end
