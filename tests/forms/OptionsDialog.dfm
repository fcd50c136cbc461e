inherited dlgOptions: TdlgOptions
	Caption = 'Options'
	ClientHeight = 321
	ClientWidth = 433
	ExplicitWidth = 439
	ExplicitHeight = 350
	PixelsPerInch = 96
	TextHeight = 13
	inherited pnlButtons: TPanel
		Top = 280
		Width = 433
		ExplicitTop = 280
		ExplicitWidth = 433
		inherited btnOK: TButton
			Left = 264
			ExplicitLeft = 264
		end
		inherited btnCancel: TButton
			Left = 345
			ExplicitLeft = 345
		end
	end
	inline fraProxy: TfraProxy [1]
		Left = 8
		Top = 8
		Width = 417
		Height = 129
		TabOrder = 1
		ExplicitLeft = 8
		ExplicitTop = 8
		inherited lblHost: TLabel
			Caption = '&Proxy host:'
		end
		inherited edtHost: TEdit
			Text = 'proxy.example.net'
		end
		inherited chkUseProxy: TCheckBox
			Checked = True
			State = cbChecked
		end
	end
	object gbRelay: TGroupBox [2]
		Left = 8
		Top = 144
		Width = 417
		Height = 129
		Caption = ' Relay '
		TabOrder = 2
		object lblRelayPort: TLabel
			Left = 16
			Top = 28
			Width = 24
			Height = 13
			Caption = 'P&ort:'
			FocusControl = edtRelayPort
		end
		object edtRelayPort: TEdit
			Left = 96
			Top = 24
			Width = 65
			Height = 21
			TabOrder = 0
			Text = '6001'
		end
	end
	object KvUDPServer1: TKvUDPServer
		Bindings = <
			item
				IP = '0.0.0.0'
				Port = 6001
			end>
		DefaultPort = 6001
		OnUDPRead = KvUDPServer1UDPRead
		Left = 360
		Top = 152
	end
end
