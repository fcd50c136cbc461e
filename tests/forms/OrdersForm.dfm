object frmOrders: TfrmOrders
  Left = 0
  Top = 0
  Caption = 'Orders '#8211' Auftr'#228'ge'
  ClientHeight = 720
  ClientWidth = 1024
  Color = clBtnFace
  Font.Charset = DEFAULT_CHARSET
  Font.Color = clWindowText
  Font.Height = -11
  Font.Name = 'Segoe UI'
  Font.Style = []
  KeyPreview = True
  OldCreateOrder = False
  Position = poMainFormCenter
  OnShow = FormShow
  PixelsPerInch = 96
  TextHeight = 13
  object ToolBar1: TToolBar
    Left = 0
    Top = 0
    Width = 1024
    Height = 29
    Align = alTop
    ButtonHeight = 22
    Caption = 'ToolBar1'
    Images = ilToolbar
    TabOrder = 0
    object tbNew: TToolButton
      Left = 0
      Top = 0
      Width = 23
      Height = 22
      Caption = '&New'
      ImageIndex = 0
      OnClick = tbNewClick
    end
    object tbOpen: TToolButton
      Left = 23
      Top = 0
      Width = 23
      Height = 22
      Caption = '&Open'
      ImageIndex = 1
      OnClick = tbOpenClick
    end
    object tbSave: TToolButton
      Left = 46
      Top = 0
      Width = 23
      Height = 22
      Caption = '&Save'
      ImageIndex = 2
      OnClick = tbSaveClick
    end
    object tbPrint: TToolButton
      Left = 69
      Top = 0
      Width = 23
      Height = 22
      Caption = '&Print'
      ImageIndex = 3
      OnClick = tbPrintClick
    end
    object tbFind: TToolButton
      Left = 92
      Top = 0
      Width = 23
      Height = 22
      Caption = '&Find'
      ImageIndex = 4
      OnClick = tbFindClick
    end
    object tbRefresh: TToolButton
      Left = 115
      Top = 0
      Width = 23
      Height = 22
      Caption = '&Refresh'
      ImageIndex = 5
      OnClick = tbRefreshClick
    end
  end
  object pcOrder: TPageControl
    Left = 0
    Top = 29
    Width = 1024
    Height = 672
    ActivePage = tsGeneral
    Align = alClient
    TabOrder = 1
    object tsGeneral: TTabSheet
      Caption = 'General'
      object gbGeneral0: TGroupBox
        Left = 8
        Top = 8
        Width = 320
        Height = 224
        Caption = ' General 1 '
        TabOrder = 0
        object lblGeneralNumber0: TLabel
          Left = 12
          Top = 24
          Width = 80
          Height = 13
          Caption = 'Number:'
          FocusControl = edtGeneralNumber0
        end
        object edtGeneralNumber0: TEdit
          Left = 100
          Top = 20
          Width = 180
          Height = 21
          TabOrder = 0
          Text = ''
        end
        object lblGeneralReference0: TLabel
          Left = 12
          Top = 52
          Width = 80
          Height = 13
          Caption = 'Reference:'
          FocusControl = edtGeneralReference0
        end
        object edtGeneralReference0: TEdit
          Left = 100
          Top = 48
          Width = 180
          Height = 21
          TabOrder = 1
          Text = ''
        end
        object lblGeneralContact0: TLabel
          Left = 12
          Top = 80
          Width = 80
          Height = 13
          Caption = 'Contact:'
          FocusControl = edtGeneralContact0
        end
        object edtGeneralContact0: TComboBox
          Left = 100
          Top = 76
          Width = 180
          Height = 21
          Style = csDropDownList
          TabOrder = 2
          Items.Strings = (
            'Standard'
            'Express'
            'Pickup')
        end
        object lblGeneralPhone0: TLabel
          Left = 12
          Top = 108
          Width = 80
          Height = 13
          Caption = 'Phone:'
          FocusControl = edtGeneralPhone0
        end
        object edtGeneralPhone0: TEdit
          Left = 100
          Top = 104
          Width = 180
          Height = 21
          TabOrder = 3
          Text = ''
        end
        object lblGeneralEmail0: TLabel
          Left = 12
          Top = 136
          Width = 80
          Height = 13
          Caption = 'Email:'
          FocusControl = edtGeneralEmail0
        end
        object edtGeneralEmail0: TEdit
          Left = 100
          Top = 132
          Width = 180
          Height = 21
          TabOrder = 4
          Text = ''
        end
        object lblGeneralStreet0: TLabel
          Left = 12
          Top = 164
          Width = 80
          Height = 13
          Caption = 'Street:'
          FocusControl = edtGeneralStreet0
        end
        object edtGeneralStreet0: TComboBox
          Left = 100
          Top = 160
          Width = 180
          Height = 21
          Style = csDropDownList
          TabOrder = 5
          Items.Strings = (
            'Standard'
            'Express'
            'Pickup')
        end
        object chkGeneralConfirmed0: TCheckBox
          Left = 12
          Top = 196
          Width = 160
          Height = 17
          Caption = 'Confirmed'
          TabOrder = 6
        end
      end
      object gbGeneral1: TGroupBox
        Left = 338
        Top = 8
        Width = 320
        Height = 224
        Caption = ' General 2 '
        TabOrder = 1
        object lblGeneralPhone1: TLabel
          Left = 12
          Top = 24
          Width = 80
          Height = 13
          Caption = 'Phone:'
          FocusControl = edtGeneralPhone1
        end
        object edtGeneralPhone1: TEdit
          Left = 100
          Top = 20
          Width = 180
          Height = 21
          TabOrder = 0
          Text = ''
        end
        object lblGeneralEmail1: TLabel
          Left = 12
          Top = 52
          Width = 80
          Height = 13
          Caption = 'Email:'
          FocusControl = edtGeneralEmail1
        end
        object edtGeneralEmail1: TEdit
          Left = 100
          Top = 48
          Width = 180
          Height = 21
          TabOrder = 1
          Text = ''
        end
        object lblGeneralStreet1: TLabel
          Left = 12
          Top = 80
          Width = 80
          Height = 13
          Caption = 'Street:'
          FocusControl = edtGeneralStreet1
        end
        object edtGeneralStreet1: TComboBox
          Left = 100
          Top = 76
          Width = 180
          Height = 21
          Style = csDropDownList
          TabOrder = 2
          Items.Strings = (
            'Standard'
            'Express'
            'Pickup')
        end
        object lblGeneralCity1: TLabel
          Left = 12
          Top = 108
          Width = 80
          Height = 13
          Caption = 'City:'
          FocusControl = edtGeneralCity1
        end
        object edtGeneralCity1: TEdit
          Left = 100
          Top = 104
          Width = 180
          Height = 21
          TabOrder = 3
          Text = ''
        end
        object lblGeneralPostCode1: TLabel
          Left = 12
          Top = 136
          Width = 80
          Height = 13
          Caption = 'PostCode:'
          FocusControl = edtGeneralPostCode1
        end
        object edtGeneralPostCode1: TEdit
          Left = 100
          Top = 132
          Width = 180
          Height = 21
          TabOrder = 4
          Text = ''
        end
        object lblGeneralCountry1: TLabel
          Left = 12
          Top = 164
          Width = 80
          Height = 13
          Caption = 'Country:'
          FocusControl = edtGeneralCountry1
        end
        object edtGeneralCountry1: TComboBox
          Left = 100
          Top = 160
          Width = 180
          Height = 21
          Style = csDropDownList
          TabOrder = 5
          Items.Strings = (
            'Standard'
            'Express'
            'Pickup')
        end
        object chkGeneralConfirmed1: TCheckBox
          Left = 12
          Top = 196
          Width = 160
          Height = 17
          Caption = 'Confirmed'
          TabOrder = 6
        end
      end
      object gbGeneral2: TGroupBox
        Left = 668
        Top = 8
        Width = 320
        Height = 224
        Caption = ' General 3 '
        TabOrder = 2
        object lblGeneralCity2: TLabel
          Left = 12
          Top = 24
          Width = 80
          Height = 13
          Caption = 'City:'
          FocusControl = edtGeneralCity2
        end
        object edtGeneralCity2: TEdit
          Left = 100
          Top = 20
          Width = 180
          Height = 21
          TabOrder = 0
          Text = ''
        end
        object lblGeneralPostCode2: TLabel
          Left = 12
          Top = 52
          Width = 80
          Height = 13
          Caption = 'PostCode:'
          FocusControl = edtGeneralPostCode2
        end
        object edtGeneralPostCode2: TEdit
          Left = 100
          Top = 48
          Width = 180
          Height = 21
          TabOrder = 1
          Text = ''
        end
        object lblGeneralCountry2: TLabel
          Left = 12
          Top = 80
          Width = 80
          Height = 13
          Caption = 'Country:'
          FocusControl = edtGeneralCountry2
        end
        object edtGeneralCountry2: TComboBox
          Left = 100
          Top = 76
          Width = 180
          Height = 21
          Style = csDropDownList
          TabOrder = 2
          Items.Strings = (
            'Standard'
            'Express'
            'Pickup')
        end
        object lblGeneralRegion2: TLabel
          Left = 12
          Top = 108
          Width = 80
          Height = 13
          Caption = 'Region:'
          FocusControl = edtGeneralRegion2
        end
        object edtGeneralRegion2: TEdit
          Left = 100
          Top = 104
          Width = 180
          Height = 21
          TabOrder = 3
          Text = ''
        end
        object lblGeneralDue2: TLabel
          Left = 12
          Top = 136
          Width = 80
          Height = 13
          Caption = 'Due:'
          FocusControl = edtGeneralDue2
        end
        object edtGeneralDue2: TEdit
          Left = 100
          Top = 132
          Width = 180
          Height = 21
          TabOrder = 4
          Text = ''
        end
        object lblGeneralAmount2: TLabel
          Left = 12
          Top = 164
          Width = 80
          Height = 13
          Caption = 'Amount:'
          FocusControl = edtGeneralAmount2
        end
        object edtGeneralAmount2: TComboBox
          Left = 100
          Top = 160
          Width = 180
          Height = 21
          Style = csDropDownList
          TabOrder = 5
          Items.Strings = (
            'Standard'
            'Express'
            'Pickup')
        end
        object chkGeneralConfirmed2: TCheckBox
          Left = 12
          Top = 196
          Width = 160
          Height = 17
          Caption = 'Confirmed'
          TabOrder = 6
        end
      end
      object sgGeneral: TStringGrid
        Left = 8
        Top = 240
        Width = 990
        Height = 300
        Anchors = [akLeft, akTop, akRight, akBottom]
        ColCount = 6
        DefaultRowHeight = 18
        RowCount = 20
        Options = [goFixedVertLine, goFixedHorzLine, goVertLine, goHorzLine, goRangeSelect, goColSizing]
        TabOrder = 3
        ColWidths = (
          64
          200
          120
          120
          90
          90)
      end
    end
    object tsCustomer: TTabSheet
      Caption = #1050#1083#1080#1077#1085#1090
      ImageIndex = 1
      object gbCustomer0: TGroupBox
        Left = 8
        Top = 8
        Width = 320
        Height = 224
        Caption = ' Customer 1 '
        TabOrder = 0
        object lblCustomerReference0: TLabel
          Left = 12
          Top = 24
          Width = 80
          Height = 13
          Caption = 'Reference:'
          FocusControl = edtCustomerReference0
        end
        object edtCustomerReference0: TEdit
          Left = 100
          Top = 20
          Width = 180
          Height = 21
          TabOrder = 0
          Text = ''
        end
        object lblCustomerContact0: TLabel
          Left = 12
          Top = 52
          Width = 80
          Height = 13
          Caption = 'Contact:'
          FocusControl = edtCustomerContact0
        end
        object edtCustomerContact0: TEdit
          Left = 100
          Top = 48
          Width = 180
          Height = 21
          TabOrder = 1
          Text = ''
        end
        object lblCustomerPhone0: TLabel
          Left = 12
          Top = 80
          Width = 80
          Height = 13
          Caption = 'Phone:'
          FocusControl = edtCustomerPhone0
        end
        object edtCustomerPhone0: TComboBox
          Left = 100
          Top = 76
          Width = 180
          Height = 21
          Style = csDropDownList
          TabOrder = 2
          Items.Strings = (
            'Standard'
            'Express'
            'Pickup')
        end
        object lblCustomerEmail0: TLabel
          Left = 12
          Top = 108
          Width = 80
          Height = 13
          Caption = 'Email:'
          FocusControl = edtCustomerEmail0
        end
        object edtCustomerEmail0: TEdit
          Left = 100
          Top = 104
          Width = 180
          Height = 21
          TabOrder = 3
          Text = ''
        end
        object lblCustomerStreet0: TLabel
          Left = 12
          Top = 136
          Width = 80
          Height = 13
          Caption = 'Street:'
          FocusControl = edtCustomerStreet0
        end
        object edtCustomerStreet0: TEdit
          Left = 100
          Top = 132
          Width = 180
          Height = 21
          TabOrder = 4
          Text = ''
        end
        object lblCustomerCity0: TLabel
          Left = 12
          Top = 164
          Width = 80
          Height = 13
          Caption = 'City:'
          FocusControl = edtCustomerCity0
        end
        object edtCustomerCity0: TComboBox
          Left = 100
          Top = 160
          Width = 180
          Height = 21
          Style = csDropDownList
          TabOrder = 5
          Items.Strings = (
            'Standard'
            'Express'
            'Pickup')
        end
        object chkCustomerConfirmed0: TCheckBox
          Left = 12
          Top = 196
          Width = 160
          Height = 17
          Caption = 'Confirmed'
          TabOrder = 6
        end
      end
      object gbCustomer1: TGroupBox
        Left = 338
        Top = 8
        Width = 320
        Height = 224
        Caption = ' Customer 2 '
        TabOrder = 1
        object lblCustomerEmail1: TLabel
          Left = 12
          Top = 24
          Width = 80
          Height = 13
          Caption = 'Email:'
          FocusControl = edtCustomerEmail1
        end
        object edtCustomerEmail1: TEdit
          Left = 100
          Top = 20
          Width = 180
          Height = 21
          TabOrder = 0
          Text = ''
        end
        object lblCustomerStreet1: TLabel
          Left = 12
          Top = 52
          Width = 80
          Height = 13
          Caption = 'Street:'
          FocusControl = edtCustomerStreet1
        end
        object edtCustomerStreet1: TEdit
          Left = 100
          Top = 48
          Width = 180
          Height = 21
          TabOrder = 1
          Text = ''
        end
        object lblCustomerCity1: TLabel
          Left = 12
          Top = 80
          Width = 80
          Height = 13
          Caption = 'City:'
          FocusControl = edtCustomerCity1
        end
        object edtCustomerCity1: TComboBox
          Left = 100
          Top = 76
          Width = 180
          Height = 21
          Style = csDropDownList
          TabOrder = 2
          Items.Strings = (
            'Standard'
            'Express'
            'Pickup')
        end
        object lblCustomerPostCode1: TLabel
          Left = 12
          Top = 108
          Width = 80
          Height = 13
          Caption = 'PostCode:'
          FocusControl = edtCustomerPostCode1
        end
        object edtCustomerPostCode1: TEdit
          Left = 100
          Top = 104
          Width = 180
          Height = 21
          TabOrder = 3
          Text = ''
        end
        object lblCustomerCountry1: TLabel
          Left = 12
          Top = 136
          Width = 80
          Height = 13
          Caption = 'Country:'
          FocusControl = edtCustomerCountry1
        end
        object edtCustomerCountry1: TEdit
          Left = 100
          Top = 132
          Width = 180
          Height = 21
          TabOrder = 4
          Text = ''
        end
        object lblCustomerRegion1: TLabel
          Left = 12
          Top = 164
          Width = 80
          Height = 13
          Caption = 'Region:'
          FocusControl = edtCustomerRegion1
        end
        object edtCustomerRegion1: TComboBox
          Left = 100
          Top = 160
          Width = 180
          Height = 21
          Style = csDropDownList
          TabOrder = 5
          Items.Strings = (
            'Standard'
            'Express'
            'Pickup')
        end
        object chkCustomerConfirmed1: TCheckBox
          Left = 12
          Top = 196
          Width = 160
          Height = 17
          Caption = 'Confirmed'
          TabOrder = 6
        end
      end
      object gbCustomer2: TGroupBox
        Left = 668
        Top = 8
        Width = 320
        Height = 224
        Caption = ' Customer 3 '
        TabOrder = 2
        object lblCustomerPostCode2: TLabel
          Left = 12
          Top = 24
          Width = 80
          Height = 13
          Caption = 'PostCode:'
          FocusControl = edtCustomerPostCode2
        end
        object edtCustomerPostCode2: TEdit
          Left = 100
          Top = 20
          Width = 180
          Height = 21
          TabOrder = 0
          Text = ''
        end
        object lblCustomerCountry2: TLabel
          Left = 12
          Top = 52
          Width = 80
          Height = 13
          Caption = 'Country:'
          FocusControl = edtCustomerCountry2
        end
        object edtCustomerCountry2: TEdit
          Left = 100
          Top = 48
          Width = 180
          Height = 21
          TabOrder = 1
          Text = ''
        end
        object lblCustomerRegion2: TLabel
          Left = 12
          Top = 80
          Width = 80
          Height = 13
          Caption = 'Region:'
          FocusControl = edtCustomerRegion2
        end
        object edtCustomerRegion2: TComboBox
          Left = 100
          Top = 76
          Width = 180
          Height = 21
          Style = csDropDownList
          TabOrder = 2
          Items.Strings = (
            'Standard'
            'Express'
            'Pickup')
        end
        object lblCustomerDue2: TLabel
          Left = 12
          Top = 108
          Width = 80
          Height = 13
          Caption = 'Due:'
          FocusControl = edtCustomerDue2
        end
        object edtCustomerDue2: TEdit
          Left = 100
          Top = 104
          Width = 180
          Height = 21
          TabOrder = 3
          Text = ''
        end
        object lblCustomerAmount2: TLabel
          Left = 12
          Top = 136
          Width = 80
          Height = 13
          Caption = 'Amount:'
          FocusControl = edtCustomerAmount2
        end
        object edtCustomerAmount2: TEdit
          Left = 100
          Top = 132
          Width = 180
          Height = 21
          TabOrder = 4
          Text = ''
        end
        object lblCustomerNumber2: TLabel
          Left = 12
          Top = 164
          Width = 80
          Height = 13
          Caption = 'Number:'
          FocusControl = edtCustomerNumber2
        end
        object edtCustomerNumber2: TComboBox
          Left = 100
          Top = 160
          Width = 180
          Height = 21
          Style = csDropDownList
          TabOrder = 5
          Items.Strings = (
            'Standard'
            'Express'
            'Pickup')
        end
        object chkCustomerConfirmed2: TCheckBox
          Left = 12
          Top = 196
          Width = 160
          Height = 17
          Caption = 'Confirmed'
          TabOrder = 6
        end
      end
      object memCustomer: TMemo
        Left = 8
        Top = 240
        Width = 990
        Height = 300
        Anchors = [akLeft, akTop, akRight, akBottom]
        Lines.Strings = (
          'Notes for Customer.'
          '')
        ScrollBars = ssVertical
        TabOrder = 3
      end
    end
    object tsDelivery: TTabSheet
      Caption = 'Lieferung'
      ImageIndex = 2
      object gbDelivery0: TGroupBox
        Left = 8
        Top = 8
        Width = 320
        Height = 224
        Caption = ' Delivery 1 '
        TabOrder = 0
        object lblDeliveryContact0: TLabel
          Left = 12
          Top = 24
          Width = 80
          Height = 13
          Caption = 'Contact:'
          FocusControl = edtDeliveryContact0
        end
        object edtDeliveryContact0: TEdit
          Left = 100
          Top = 20
          Width = 180
          Height = 21
          TabOrder = 0
          Text = ''
        end
        object lblDeliveryPhone0: TLabel
          Left = 12
          Top = 52
          Width = 80
          Height = 13
          Caption = 'Phone:'
          FocusControl = edtDeliveryPhone0
        end
        object edtDeliveryPhone0: TEdit
          Left = 100
          Top = 48
          Width = 180
          Height = 21
          TabOrder = 1
          Text = ''
        end
        object lblDeliveryEmail0: TLabel
          Left = 12
          Top = 80
          Width = 80
          Height = 13
          Caption = 'Email:'
          FocusControl = edtDeliveryEmail0
        end
        object edtDeliveryEmail0: TComboBox
          Left = 100
          Top = 76
          Width = 180
          Height = 21
          Style = csDropDownList
          TabOrder = 2
          Items.Strings = (
            'Standard'
            'Express'
            'Pickup')
        end
        object lblDeliveryStreet0: TLabel
          Left = 12
          Top = 108
          Width = 80
          Height = 13
          Caption = 'Street:'
          FocusControl = edtDeliveryStreet0
        end
        object edtDeliveryStreet0: TEdit
          Left = 100
          Top = 104
          Width = 180
          Height = 21
          TabOrder = 3
          Text = ''
        end
        object lblDeliveryCity0: TLabel
          Left = 12
          Top = 136
          Width = 80
          Height = 13
          Caption = 'City:'
          FocusControl = edtDeliveryCity0
        end
        object edtDeliveryCity0: TEdit
          Left = 100
          Top = 132
          Width = 180
          Height = 21
          TabOrder = 4
          Text = ''
        end
        object lblDeliveryPostCode0: TLabel
          Left = 12
          Top = 164
          Width = 80
          Height = 13
          Caption = 'PostCode:'
          FocusControl = edtDeliveryPostCode0
        end
        object edtDeliveryPostCode0: TComboBox
          Left = 100
          Top = 160
          Width = 180
          Height = 21
          Style = csDropDownList
          TabOrder = 5
          Items.Strings = (
            'Standard'
            'Express'
            'Pickup')
        end
        object chkDeliveryConfirmed0: TCheckBox
          Left = 12
          Top = 196
          Width = 160
          Height = 17
          Caption = 'Confirmed'
          TabOrder = 6
        end
      end
      object gbDelivery1: TGroupBox
        Left = 338
        Top = 8
        Width = 320
        Height = 224
        Caption = ' Delivery 2 '
        TabOrder = 1
        object lblDeliveryStreet1: TLabel
          Left = 12
          Top = 24
          Width = 80
          Height = 13
          Caption = 'Street:'
          FocusControl = edtDeliveryStreet1
        end
        object edtDeliveryStreet1: TEdit
          Left = 100
          Top = 20
          Width = 180
          Height = 21
          TabOrder = 0
          Text = ''
        end
        object lblDeliveryCity1: TLabel
          Left = 12
          Top = 52
          Width = 80
          Height = 13
          Caption = 'City:'
          FocusControl = edtDeliveryCity1
        end
        object edtDeliveryCity1: TEdit
          Left = 100
          Top = 48
          Width = 180
          Height = 21
          TabOrder = 1
          Text = ''
        end
        object lblDeliveryPostCode1: TLabel
          Left = 12
          Top = 80
          Width = 80
          Height = 13
          Caption = 'PostCode:'
          FocusControl = edtDeliveryPostCode1
        end
        object edtDeliveryPostCode1: TComboBox
          Left = 100
          Top = 76
          Width = 180
          Height = 21
          Style = csDropDownList
          TabOrder = 2
          Items.Strings = (
            'Standard'
            'Express'
            'Pickup')
        end
        object lblDeliveryCountry1: TLabel
          Left = 12
          Top = 108
          Width = 80
          Height = 13
          Caption = 'Country:'
          FocusControl = edtDeliveryCountry1
        end
        object edtDeliveryCountry1: TEdit
          Left = 100
          Top = 104
          Width = 180
          Height = 21
          TabOrder = 3
          Text = ''
        end
        object lblDeliveryRegion1: TLabel
          Left = 12
          Top = 136
          Width = 80
          Height = 13
          Caption = 'Region:'
          FocusControl = edtDeliveryRegion1
        end
        object edtDeliveryRegion1: TEdit
          Left = 100
          Top = 132
          Width = 180
          Height = 21
          TabOrder = 4
          Text = ''
        end
        object lblDeliveryDue1: TLabel
          Left = 12
          Top = 164
          Width = 80
          Height = 13
          Caption = 'Due:'
          FocusControl = edtDeliveryDue1
        end
        object edtDeliveryDue1: TComboBox
          Left = 100
          Top = 160
          Width = 180
          Height = 21
          Style = csDropDownList
          TabOrder = 5
          Items.Strings = (
            'Standard'
            'Express'
            'Pickup')
        end
        object chkDeliveryConfirmed1: TCheckBox
          Left = 12
          Top = 196
          Width = 160
          Height = 17
          Caption = 'Confirmed'
          TabOrder = 6
        end
      end
      object gbDelivery2: TGroupBox
        Left = 668
        Top = 8
        Width = 320
        Height = 224
        Caption = ' Delivery 3 '
        TabOrder = 2
        object lblDeliveryCountry2: TLabel
          Left = 12
          Top = 24
          Width = 80
          Height = 13
          Caption = 'Country:'
          FocusControl = edtDeliveryCountry2
        end
        object edtDeliveryCountry2: TEdit
          Left = 100
          Top = 20
          Width = 180
          Height = 21
          TabOrder = 0
          Text = ''
        end
        object lblDeliveryRegion2: TLabel
          Left = 12
          Top = 52
          Width = 80
          Height = 13
          Caption = 'Region:'
          FocusControl = edtDeliveryRegion2
        end
        object edtDeliveryRegion2: TEdit
          Left = 100
          Top = 48
          Width = 180
          Height = 21
          TabOrder = 1
          Text = ''
        end
        object lblDeliveryDue2: TLabel
          Left = 12
          Top = 80
          Width = 80
          Height = 13
          Caption = 'Due:'
          FocusControl = edtDeliveryDue2
        end
        object edtDeliveryDue2: TComboBox
          Left = 100
          Top = 76
          Width = 180
          Height = 21
          Style = csDropDownList
          TabOrder = 2
          Items.Strings = (
            'Standard'
            'Express'
            'Pickup')
        end
        object lblDeliveryAmount2: TLabel
          Left = 12
          Top = 108
          Width = 80
          Height = 13
          Caption = 'Amount:'
          FocusControl = edtDeliveryAmount2
        end
        object edtDeliveryAmount2: TEdit
          Left = 100
          Top = 104
          Width = 180
          Height = 21
          TabOrder = 3
          Text = ''
        end
        object lblDeliveryNumber2: TLabel
          Left = 12
          Top = 136
          Width = 80
          Height = 13
          Caption = 'Number:'
          FocusControl = edtDeliveryNumber2
        end
        object edtDeliveryNumber2: TEdit
          Left = 100
          Top = 132
          Width = 180
          Height = 21
          TabOrder = 4
          Text = ''
        end
        object lblDeliveryReference2: TLabel
          Left = 12
          Top = 164
          Width = 80
          Height = 13
          Caption = 'Reference:'
          FocusControl = edtDeliveryReference2
        end
        object edtDeliveryReference2: TComboBox
          Left = 100
          Top = 160
          Width = 180
          Height = 21
          Style = csDropDownList
          TabOrder = 5
          Items.Strings = (
            'Standard'
            'Express'
            'Pickup')
        end
        object chkDeliveryConfirmed2: TCheckBox
          Left = 12
          Top = 196
          Width = 160
          Height = 17
          Caption = 'Confirmed'
          TabOrder = 6
        end
      end
      object sgDelivery: TStringGrid
        Left = 8
        Top = 240
        Width = 990
        Height = 300
        Anchors = [akLeft, akTop, akRight, akBottom]
        ColCount = 6
        DefaultRowHeight = 18
        RowCount = 20
        Options = [goFixedVertLine, goFixedHorzLine, goVertLine, goHorzLine, goRangeSelect, goColSizing]
        TabOrder = 3
        ColWidths = (
          64
          200
          120
          120
          90
          90)
      end
    end
    object tsPayment: TTabSheet
      Caption = 'Payment'
      ImageIndex = 3
      object gbPayment0: TGroupBox
        Left = 8
        Top = 8
        Width = 320
        Height = 224
        Caption = ' Payment 1 '
        TabOrder = 0
        object lblPaymentPhone0: TLabel
          Left = 12
          Top = 24
          Width = 80
          Height = 13
          Caption = 'Phone:'
          FocusControl = edtPaymentPhone0
        end
        object edtPaymentPhone0: TEdit
          Left = 100
          Top = 20
          Width = 180
          Height = 21
          TabOrder = 0
          Text = ''
        end
        object lblPaymentEmail0: TLabel
          Left = 12
          Top = 52
          Width = 80
          Height = 13
          Caption = 'Email:'
          FocusControl = edtPaymentEmail0
        end
        object edtPaymentEmail0: TEdit
          Left = 100
          Top = 48
          Width = 180
          Height = 21
          TabOrder = 1
          Text = ''
        end
        object lblPaymentStreet0: TLabel
          Left = 12
          Top = 80
          Width = 80
          Height = 13
          Caption = 'Street:'
          FocusControl = edtPaymentStreet0
        end
        object edtPaymentStreet0: TComboBox
          Left = 100
          Top = 76
          Width = 180
          Height = 21
          Style = csDropDownList
          TabOrder = 2
          Items.Strings = (
            'Standard'
            'Express'
            'Pickup')
        end
        object lblPaymentCity0: TLabel
          Left = 12
          Top = 108
          Width = 80
          Height = 13
          Caption = 'City:'
          FocusControl = edtPaymentCity0
        end
        object edtPaymentCity0: TEdit
          Left = 100
          Top = 104
          Width = 180
          Height = 21
          TabOrder = 3
          Text = ''
        end
        object lblPaymentPostCode0: TLabel
          Left = 12
          Top = 136
          Width = 80
          Height = 13
          Caption = 'PostCode:'
          FocusControl = edtPaymentPostCode0
        end
        object edtPaymentPostCode0: TEdit
          Left = 100
          Top = 132
          Width = 180
          Height = 21
          TabOrder = 4
          Text = ''
        end
        object lblPaymentCountry0: TLabel
          Left = 12
          Top = 164
          Width = 80
          Height = 13
          Caption = 'Country:'
          FocusControl = edtPaymentCountry0
        end
        object edtPaymentCountry0: TComboBox
          Left = 100
          Top = 160
          Width = 180
          Height = 21
          Style = csDropDownList
          TabOrder = 5
          Items.Strings = (
            'Standard'
            'Express'
            'Pickup')
        end
        object chkPaymentConfirmed0: TCheckBox
          Left = 12
          Top = 196
          Width = 160
          Height = 17
          Caption = 'Confirmed'
          TabOrder = 6
        end
      end
      object gbPayment1: TGroupBox
        Left = 338
        Top = 8
        Width = 320
        Height = 224
        Caption = ' Payment 2 '
        TabOrder = 1
        object lblPaymentCity1: TLabel
          Left = 12
          Top = 24
          Width = 80
          Height = 13
          Caption = 'City:'
          FocusControl = edtPaymentCity1
        end
        object edtPaymentCity1: TEdit
          Left = 100
          Top = 20
          Width = 180
          Height = 21
          TabOrder = 0
          Text = ''
        end
        object lblPaymentPostCode1: TLabel
          Left = 12
          Top = 52
          Width = 80
          Height = 13
          Caption = 'PostCode:'
          FocusControl = edtPaymentPostCode1
        end
        object edtPaymentPostCode1: TEdit
          Left = 100
          Top = 48
          Width = 180
          Height = 21
          TabOrder = 1
          Text = ''
        end
        object lblPaymentCountry1: TLabel
          Left = 12
          Top = 80
          Width = 80
          Height = 13
          Caption = 'Country:'
          FocusControl = edtPaymentCountry1
        end
        object edtPaymentCountry1: TComboBox
          Left = 100
          Top = 76
          Width = 180
          Height = 21
          Style = csDropDownList
          TabOrder = 2
          Items.Strings = (
            'Standard'
            'Express'
            'Pickup')
        end
        object lblPaymentRegion1: TLabel
          Left = 12
          Top = 108
          Width = 80
          Height = 13
          Caption = 'Region:'
          FocusControl = edtPaymentRegion1
        end
        object edtPaymentRegion1: TEdit
          Left = 100
          Top = 104
          Width = 180
          Height = 21
          TabOrder = 3
          Text = ''
        end
        object lblPaymentDue1: TLabel
          Left = 12
          Top = 136
          Width = 80
          Height = 13
          Caption = 'Due:'
          FocusControl = edtPaymentDue1
        end
        object edtPaymentDue1: TEdit
          Left = 100
          Top = 132
          Width = 180
          Height = 21
          TabOrder = 4
          Text = ''
        end
        object lblPaymentAmount1: TLabel
          Left = 12
          Top = 164
          Width = 80
          Height = 13
          Caption = 'Amount:'
          FocusControl = edtPaymentAmount1
        end
        object edtPaymentAmount1: TComboBox
          Left = 100
          Top = 160
          Width = 180
          Height = 21
          Style = csDropDownList
          TabOrder = 5
          Items.Strings = (
            'Standard'
            'Express'
            'Pickup')
        end
        object chkPaymentConfirmed1: TCheckBox
          Left = 12
          Top = 196
          Width = 160
          Height = 17
          Caption = 'Confirmed'
          TabOrder = 6
        end
      end
      object gbPayment2: TGroupBox
        Left = 668
        Top = 8
        Width = 320
        Height = 224
        Caption = ' Payment 3 '
        TabOrder = 2
        object lblPaymentRegion2: TLabel
          Left = 12
          Top = 24
          Width = 80
          Height = 13
          Caption = 'Region:'
          FocusControl = edtPaymentRegion2
        end
        object edtPaymentRegion2: TEdit
          Left = 100
          Top = 20
          Width = 180
          Height = 21
          TabOrder = 0
          Text = ''
        end
        object lblPaymentDue2: TLabel
          Left = 12
          Top = 52
          Width = 80
          Height = 13
          Caption = 'Due:'
          FocusControl = edtPaymentDue2
        end
        object edtPaymentDue2: TEdit
          Left = 100
          Top = 48
          Width = 180
          Height = 21
          TabOrder = 1
          Text = ''
        end
        object lblPaymentAmount2: TLabel
          Left = 12
          Top = 80
          Width = 80
          Height = 13
          Caption = 'Amount:'
          FocusControl = edtPaymentAmount2
        end
        object edtPaymentAmount2: TComboBox
          Left = 100
          Top = 76
          Width = 180
          Height = 21
          Style = csDropDownList
          TabOrder = 2
          Items.Strings = (
            'Standard'
            'Express'
            'Pickup')
        end
        object lblPaymentNumber2: TLabel
          Left = 12
          Top = 108
          Width = 80
          Height = 13
          Caption = 'Number:'
          FocusControl = edtPaymentNumber2
        end
        object edtPaymentNumber2: TEdit
          Left = 100
          Top = 104
          Width = 180
          Height = 21
          TabOrder = 3
          Text = ''
        end
        object lblPaymentReference2: TLabel
          Left = 12
          Top = 136
          Width = 80
          Height = 13
          Caption = 'Reference:'
          FocusControl = edtPaymentReference2
        end
        object edtPaymentReference2: TEdit
          Left = 100
          Top = 132
          Width = 180
          Height = 21
          TabOrder = 4
          Text = ''
        end
        object lblPaymentContact2: TLabel
          Left = 12
          Top = 164
          Width = 80
          Height = 13
          Caption = 'Contact:'
          FocusControl = edtPaymentContact2
        end
        object edtPaymentContact2: TComboBox
          Left = 100
          Top = 160
          Width = 180
          Height = 21
          Style = csDropDownList
          TabOrder = 5
          Items.Strings = (
            'Standard'
            'Express'
            'Pickup')
        end
        object chkPaymentConfirmed2: TCheckBox
          Left = 12
          Top = 196
          Width = 160
          Height = 17
          Caption = 'Confirmed'
          TabOrder = 6
        end
      end
      object memPayment: TMemo
        Left = 8
        Top = 240
        Width = 990
        Height = 300
        Anchors = [akLeft, akTop, akRight, akBottom]
        Lines.Strings = (
          'Notes for Payment.'
          '')
        ScrollBars = ssVertical
        TabOrder = 3
      end
    end
    object tsItems: TTabSheet
      Caption = 'Items'
      ImageIndex = 4
      object gbItems0: TGroupBox
        Left = 8
        Top = 8
        Width = 320
        Height = 224
        Caption = ' Items 1 '
        TabOrder = 0
        object lblItemsEmail0: TLabel
          Left = 12
          Top = 24
          Width = 80
          Height = 13
          Caption = 'Email:'
          FocusControl = edtItemsEmail0
        end
        object edtItemsEmail0: TEdit
          Left = 100
          Top = 20
          Width = 180
          Height = 21
          TabOrder = 0
          Text = ''
        end
        object lblItemsStreet0: TLabel
          Left = 12
          Top = 52
          Width = 80
          Height = 13
          Caption = 'Street:'
          FocusControl = edtItemsStreet0
        end
        object edtItemsStreet0: TEdit
          Left = 100
          Top = 48
          Width = 180
          Height = 21
          TabOrder = 1
          Text = ''
        end
        object lblItemsCity0: TLabel
          Left = 12
          Top = 80
          Width = 80
          Height = 13
          Caption = 'City:'
          FocusControl = edtItemsCity0
        end
        object edtItemsCity0: TComboBox
          Left = 100
          Top = 76
          Width = 180
          Height = 21
          Style = csDropDownList
          TabOrder = 2
          Items.Strings = (
            'Standard'
            'Express'
            'Pickup')
        end
        object lblItemsPostCode0: TLabel
          Left = 12
          Top = 108
          Width = 80
          Height = 13
          Caption = 'PostCode:'
          FocusControl = edtItemsPostCode0
        end
        object edtItemsPostCode0: TEdit
          Left = 100
          Top = 104
          Width = 180
          Height = 21
          TabOrder = 3
          Text = ''
        end
        object lblItemsCountry0: TLabel
          Left = 12
          Top = 136
          Width = 80
          Height = 13
          Caption = 'Country:'
          FocusControl = edtItemsCountry0
        end
        object edtItemsCountry0: TEdit
          Left = 100
          Top = 132
          Width = 180
          Height = 21
          TabOrder = 4
          Text = ''
        end
        object lblItemsRegion0: TLabel
          Left = 12
          Top = 164
          Width = 80
          Height = 13
          Caption = 'Region:'
          FocusControl = edtItemsRegion0
        end
        object edtItemsRegion0: TComboBox
          Left = 100
          Top = 160
          Width = 180
          Height = 21
          Style = csDropDownList
          TabOrder = 5
          Items.Strings = (
            'Standard'
            'Express'
            'Pickup')
        end
        object chkItemsConfirmed0: TCheckBox
          Left = 12
          Top = 196
          Width = 160
          Height = 17
          Caption = 'Confirmed'
          TabOrder = 6
        end
      end
      object gbItems1: TGroupBox
        Left = 338
        Top = 8
        Width = 320
        Height = 224
        Caption = ' Items 2 '
        TabOrder = 1
        object lblItemsPostCode1: TLabel
          Left = 12
          Top = 24
          Width = 80
          Height = 13
          Caption = 'PostCode:'
          FocusControl = edtItemsPostCode1
        end
        object edtItemsPostCode1: TEdit
          Left = 100
          Top = 20
          Width = 180
          Height = 21
          TabOrder = 0
          Text = ''
        end
        object lblItemsCountry1: TLabel
          Left = 12
          Top = 52
          Width = 80
          Height = 13
          Caption = 'Country:'
          FocusControl = edtItemsCountry1
        end
        object edtItemsCountry1: TEdit
          Left = 100
          Top = 48
          Width = 180
          Height = 21
          TabOrder = 1
          Text = ''
        end
        object lblItemsRegion1: TLabel
          Left = 12
          Top = 80
          Width = 80
          Height = 13
          Caption = 'Region:'
          FocusControl = edtItemsRegion1
        end
        object edtItemsRegion1: TComboBox
          Left = 100
          Top = 76
          Width = 180
          Height = 21
          Style = csDropDownList
          TabOrder = 2
          Items.Strings = (
            'Standard'
            'Express'
            'Pickup')
        end
        object lblItemsDue1: TLabel
          Left = 12
          Top = 108
          Width = 80
          Height = 13
          Caption = 'Due:'
          FocusControl = edtItemsDue1
        end
        object edtItemsDue1: TEdit
          Left = 100
          Top = 104
          Width = 180
          Height = 21
          TabOrder = 3
          Text = ''
        end
        object lblItemsAmount1: TLabel
          Left = 12
          Top = 136
          Width = 80
          Height = 13
          Caption = 'Amount:'
          FocusControl = edtItemsAmount1
        end
        object edtItemsAmount1: TEdit
          Left = 100
          Top = 132
          Width = 180
          Height = 21
          TabOrder = 4
          Text = ''
        end
        object lblItemsNumber1: TLabel
          Left = 12
          Top = 164
          Width = 80
          Height = 13
          Caption = 'Number:'
          FocusControl = edtItemsNumber1
        end
        object edtItemsNumber1: TComboBox
          Left = 100
          Top = 160
          Width = 180
          Height = 21
          Style = csDropDownList
          TabOrder = 5
          Items.Strings = (
            'Standard'
            'Express'
            'Pickup')
        end
        object chkItemsConfirmed1: TCheckBox
          Left = 12
          Top = 196
          Width = 160
          Height = 17
          Caption = 'Confirmed'
          TabOrder = 6
        end
      end
      object gbItems2: TGroupBox
        Left = 668
        Top = 8
        Width = 320
        Height = 224
        Caption = ' Items 3 '
        TabOrder = 2
        object lblItemsDue2: TLabel
          Left = 12
          Top = 24
          Width = 80
          Height = 13
          Caption = 'Due:'
          FocusControl = edtItemsDue2
        end
        object edtItemsDue2: TEdit
          Left = 100
          Top = 20
          Width = 180
          Height = 21
          TabOrder = 0
          Text = ''
        end
        object lblItemsAmount2: TLabel
          Left = 12
          Top = 52
          Width = 80
          Height = 13
          Caption = 'Amount:'
          FocusControl = edtItemsAmount2
        end
        object edtItemsAmount2: TEdit
          Left = 100
          Top = 48
          Width = 180
          Height = 21
          TabOrder = 1
          Text = ''
        end
        object lblItemsNumber2: TLabel
          Left = 12
          Top = 80
          Width = 80
          Height = 13
          Caption = 'Number:'
          FocusControl = edtItemsNumber2
        end
        object edtItemsNumber2: TComboBox
          Left = 100
          Top = 76
          Width = 180
          Height = 21
          Style = csDropDownList
          TabOrder = 2
          Items.Strings = (
            'Standard'
            'Express'
            'Pickup')
        end
        object lblItemsReference2: TLabel
          Left = 12
          Top = 108
          Width = 80
          Height = 13
          Caption = 'Reference:'
          FocusControl = edtItemsReference2
        end
        object edtItemsReference2: TEdit
          Left = 100
          Top = 104
          Width = 180
          Height = 21
          TabOrder = 3
          Text = ''
        end
        object lblItemsContact2: TLabel
          Left = 12
          Top = 136
          Width = 80
          Height = 13
          Caption = 'Contact:'
          FocusControl = edtItemsContact2
        end
        object edtItemsContact2: TEdit
          Left = 100
          Top = 132
          Width = 180
          Height = 21
          TabOrder = 4
          Text = ''
        end
        object lblItemsPhone2: TLabel
          Left = 12
          Top = 164
          Width = 80
          Height = 13
          Caption = 'Phone:'
          FocusControl = edtItemsPhone2
        end
        object edtItemsPhone2: TComboBox
          Left = 100
          Top = 160
          Width = 180
          Height = 21
          Style = csDropDownList
          TabOrder = 5
          Items.Strings = (
            'Standard'
            'Express'
            'Pickup')
        end
        object chkItemsConfirmed2: TCheckBox
          Left = 12
          Top = 196
          Width = 160
          Height = 17
          Caption = 'Confirmed'
          TabOrder = 6
        end
      end
      object sgItems: TStringGrid
        Left = 8
        Top = 240
        Width = 990
        Height = 300
        Anchors = [akLeft, akTop, akRight, akBottom]
        ColCount = 6
        DefaultRowHeight = 18
        RowCount = 20
        Options = [goFixedVertLine, goFixedHorzLine, goVertLine, goHorzLine, goRangeSelect, goColSizing]
        TabOrder = 3
        ColWidths = (
          64
          200
          120
          120
          90
          90)
      end
    end
    object tsDiscounts: TTabSheet
      Caption = 'Discounts'
      ImageIndex = 5
      object gbDiscounts0: TGroupBox
        Left = 8
        Top = 8
        Width = 320
        Height = 224
        Caption = ' Discounts 1 '
        TabOrder = 0
        object lblDiscountsStreet0: TLabel
          Left = 12
          Top = 24
          Width = 80
          Height = 13
          Caption = 'Street:'
          FocusControl = edtDiscountsStreet0
        end
        object edtDiscountsStreet0: TEdit
          Left = 100
          Top = 20
          Width = 180
          Height = 21
          TabOrder = 0
          Text = ''
        end
        object lblDiscountsCity0: TLabel
          Left = 12
          Top = 52
          Width = 80
          Height = 13
          Caption = 'City:'
          FocusControl = edtDiscountsCity0
        end
        object edtDiscountsCity0: TEdit
          Left = 100
          Top = 48
          Width = 180
          Height = 21
          TabOrder = 1
          Text = ''
        end
        object lblDiscountsPostCode0: TLabel
          Left = 12
          Top = 80
          Width = 80
          Height = 13
          Caption = 'PostCode:'
          FocusControl = edtDiscountsPostCode0
        end
        object edtDiscountsPostCode0: TComboBox
          Left = 100
          Top = 76
          Width = 180
          Height = 21
          Style = csDropDownList
          TabOrder = 2
          Items.Strings = (
            'Standard'
            'Express'
            'Pickup')
        end
        object lblDiscountsCountry0: TLabel
          Left = 12
          Top = 108
          Width = 80
          Height = 13
          Caption = 'Country:'
          FocusControl = edtDiscountsCountry0
        end
        object edtDiscountsCountry0: TEdit
          Left = 100
          Top = 104
          Width = 180
          Height = 21
          TabOrder = 3
          Text = ''
        end
        object lblDiscountsRegion0: TLabel
          Left = 12
          Top = 136
          Width = 80
          Height = 13
          Caption = 'Region:'
          FocusControl = edtDiscountsRegion0
        end
        object edtDiscountsRegion0: TEdit
          Left = 100
          Top = 132
          Width = 180
          Height = 21
          TabOrder = 4
          Text = ''
        end
        object lblDiscountsDue0: TLabel
          Left = 12
          Top = 164
          Width = 80
          Height = 13
          Caption = 'Due:'
          FocusControl = edtDiscountsDue0
        end
        object edtDiscountsDue0: TComboBox
          Left = 100
          Top = 160
          Width = 180
          Height = 21
          Style = csDropDownList
          TabOrder = 5
          Items.Strings = (
            'Standard'
            'Express'
            'Pickup')
        end
        object chkDiscountsConfirmed0: TCheckBox
          Left = 12
          Top = 196
          Width = 160
          Height = 17
          Caption = 'Confirmed'
          TabOrder = 6
        end
      end
      object gbDiscounts1: TGroupBox
        Left = 338
        Top = 8
        Width = 320
        Height = 224
        Caption = ' Discounts 2 '
        TabOrder = 1
        object lblDiscountsCountry1: TLabel
          Left = 12
          Top = 24
          Width = 80
          Height = 13
          Caption = 'Country:'
          FocusControl = edtDiscountsCountry1
        end
        object edtDiscountsCountry1: TEdit
          Left = 100
          Top = 20
          Width = 180
          Height = 21
          TabOrder = 0
          Text = ''
        end
        object lblDiscountsRegion1: TLabel
          Left = 12
          Top = 52
          Width = 80
          Height = 13
          Caption = 'Region:'
          FocusControl = edtDiscountsRegion1
        end
        object edtDiscountsRegion1: TEdit
          Left = 100
          Top = 48
          Width = 180
          Height = 21
          TabOrder = 1
          Text = ''
        end
        object lblDiscountsDue1: TLabel
          Left = 12
          Top = 80
          Width = 80
          Height = 13
          Caption = 'Due:'
          FocusControl = edtDiscountsDue1
        end
        object edtDiscountsDue1: TComboBox
          Left = 100
          Top = 76
          Width = 180
          Height = 21
          Style = csDropDownList
          TabOrder = 2
          Items.Strings = (
            'Standard'
            'Express'
            'Pickup')
        end
        object lblDiscountsAmount1: TLabel
          Left = 12
          Top = 108
          Width = 80
          Height = 13
          Caption = 'Amount:'
          FocusControl = edtDiscountsAmount1
        end
        object edtDiscountsAmount1: TEdit
          Left = 100
          Top = 104
          Width = 180
          Height = 21
          TabOrder = 3
          Text = ''
        end
        object lblDiscountsNumber1: TLabel
          Left = 12
          Top = 136
          Width = 80
          Height = 13
          Caption = 'Number:'
          FocusControl = edtDiscountsNumber1
        end
        object edtDiscountsNumber1: TEdit
          Left = 100
          Top = 132
          Width = 180
          Height = 21
          TabOrder = 4
          Text = ''
        end
        object lblDiscountsReference1: TLabel
          Left = 12
          Top = 164
          Width = 80
          Height = 13
          Caption = 'Reference:'
          FocusControl = edtDiscountsReference1
        end
        object edtDiscountsReference1: TComboBox
          Left = 100
          Top = 160
          Width = 180
          Height = 21
          Style = csDropDownList
          TabOrder = 5
          Items.Strings = (
            'Standard'
            'Express'
            'Pickup')
        end
        object chkDiscountsConfirmed1: TCheckBox
          Left = 12
          Top = 196
          Width = 160
          Height = 17
          Caption = 'Confirmed'
          TabOrder = 6
        end
      end
      object gbDiscounts2: TGroupBox
        Left = 668
        Top = 8
        Width = 320
        Height = 224
        Caption = ' Discounts 3 '
        TabOrder = 2
        object lblDiscountsAmount2: TLabel
          Left = 12
          Top = 24
          Width = 80
          Height = 13
          Caption = 'Amount:'
          FocusControl = edtDiscountsAmount2
        end
        object edtDiscountsAmount2: TEdit
          Left = 100
          Top = 20
          Width = 180
          Height = 21
          TabOrder = 0
          Text = ''
        end
        object lblDiscountsNumber2: TLabel
          Left = 12
          Top = 52
          Width = 80
          Height = 13
          Caption = 'Number:'
          FocusControl = edtDiscountsNumber2
        end
        object edtDiscountsNumber2: TEdit
          Left = 100
          Top = 48
          Width = 180
          Height = 21
          TabOrder = 1
          Text = ''
        end
        object lblDiscountsReference2: TLabel
          Left = 12
          Top = 80
          Width = 80
          Height = 13
          Caption = 'Reference:'
          FocusControl = edtDiscountsReference2
        end
        object edtDiscountsReference2: TComboBox
          Left = 100
          Top = 76
          Width = 180
          Height = 21
          Style = csDropDownList
          TabOrder = 2
          Items.Strings = (
            'Standard'
            'Express'
            'Pickup')
        end
        object lblDiscountsContact2: TLabel
          Left = 12
          Top = 108
          Width = 80
          Height = 13
          Caption = 'Contact:'
          FocusControl = edtDiscountsContact2
        end
        object edtDiscountsContact2: TEdit
          Left = 100
          Top = 104
          Width = 180
          Height = 21
          TabOrder = 3
          Text = ''
        end
        object lblDiscountsPhone2: TLabel
          Left = 12
          Top = 136
          Width = 80
          Height = 13
          Caption = 'Phone:'
          FocusControl = edtDiscountsPhone2
        end
        object edtDiscountsPhone2: TEdit
          Left = 100
          Top = 132
          Width = 180
          Height = 21
          TabOrder = 4
          Text = ''
        end
        object lblDiscountsEmail2: TLabel
          Left = 12
          Top = 164
          Width = 80
          Height = 13
          Caption = 'Email:'
          FocusControl = edtDiscountsEmail2
        end
        object edtDiscountsEmail2: TComboBox
          Left = 100
          Top = 160
          Width = 180
          Height = 21
          Style = csDropDownList
          TabOrder = 5
          Items.Strings = (
            'Standard'
            'Express'
            'Pickup')
        end
        object chkDiscountsConfirmed2: TCheckBox
          Left = 12
          Top = 196
          Width = 160
          Height = 17
          Caption = 'Confirmed'
          TabOrder = 6
        end
      end
      object memDiscounts: TMemo
        Left = 8
        Top = 240
        Width = 990
        Height = 300
        Anchors = [akLeft, akTop, akRight, akBottom]
        Lines.Strings = (
          'Notes for Discounts.'
          '')
        ScrollBars = ssVertical
        TabOrder = 3
      end
    end
    object tsNotes: TTabSheet
      Caption = #26360#27880
      ImageIndex = 6
      object gbNotes0: TGroupBox
        Left = 8
        Top = 8
        Width = 320
        Height = 224
        Caption = ' Notes 1 '
        TabOrder = 0
        object lblNotesCity0: TLabel
          Left = 12
          Top = 24
          Width = 80
          Height = 13
          Caption = 'City:'
          FocusControl = edtNotesCity0
        end
        object edtNotesCity0: TEdit
          Left = 100
          Top = 20
          Width = 180
          Height = 21
          TabOrder = 0
          Text = ''
        end
        object lblNotesPostCode0: TLabel
          Left = 12
          Top = 52
          Width = 80
          Height = 13
          Caption = 'PostCode:'
          FocusControl = edtNotesPostCode0
        end
        object edtNotesPostCode0: TEdit
          Left = 100
          Top = 48
          Width = 180
          Height = 21
          TabOrder = 1
          Text = ''
        end
        object lblNotesCountry0: TLabel
          Left = 12
          Top = 80
          Width = 80
          Height = 13
          Caption = 'Country:'
          FocusControl = edtNotesCountry0
        end
        object edtNotesCountry0: TComboBox
          Left = 100
          Top = 76
          Width = 180
          Height = 21
          Style = csDropDownList
          TabOrder = 2
          Items.Strings = (
            'Standard'
            'Express'
            'Pickup')
        end
        object lblNotesRegion0: TLabel
          Left = 12
          Top = 108
          Width = 80
          Height = 13
          Caption = 'Region:'
          FocusControl = edtNotesRegion0
        end
        object edtNotesRegion0: TEdit
          Left = 100
          Top = 104
          Width = 180
          Height = 21
          TabOrder = 3
          Text = ''
        end
        object lblNotesDue0: TLabel
          Left = 12
          Top = 136
          Width = 80
          Height = 13
          Caption = 'Due:'
          FocusControl = edtNotesDue0
        end
        object edtNotesDue0: TEdit
          Left = 100
          Top = 132
          Width = 180
          Height = 21
          TabOrder = 4
          Text = ''
        end
        object lblNotesAmount0: TLabel
          Left = 12
          Top = 164
          Width = 80
          Height = 13
          Caption = 'Amount:'
          FocusControl = edtNotesAmount0
        end
        object edtNotesAmount0: TComboBox
          Left = 100
          Top = 160
          Width = 180
          Height = 21
          Style = csDropDownList
          TabOrder = 5
          Items.Strings = (
            'Standard'
            'Express'
            'Pickup')
        end
        object chkNotesConfirmed0: TCheckBox
          Left = 12
          Top = 196
          Width = 160
          Height = 17
          Caption = 'Confirmed'
          TabOrder = 6
        end
      end
      object gbNotes1: TGroupBox
        Left = 338
        Top = 8
        Width = 320
        Height = 224
        Caption = ' Notes 2 '
        TabOrder = 1
        object lblNotesRegion1: TLabel
          Left = 12
          Top = 24
          Width = 80
          Height = 13
          Caption = 'Region:'
          FocusControl = edtNotesRegion1
        end
        object edtNotesRegion1: TEdit
          Left = 100
          Top = 20
          Width = 180
          Height = 21
          TabOrder = 0
          Text = ''
        end
        object lblNotesDue1: TLabel
          Left = 12
          Top = 52
          Width = 80
          Height = 13
          Caption = 'Due:'
          FocusControl = edtNotesDue1
        end
        object edtNotesDue1: TEdit
          Left = 100
          Top = 48
          Width = 180
          Height = 21
          TabOrder = 1
          Text = ''
        end
        object lblNotesAmount1: TLabel
          Left = 12
          Top = 80
          Width = 80
          Height = 13
          Caption = 'Amount:'
          FocusControl = edtNotesAmount1
        end
        object edtNotesAmount1: TComboBox
          Left = 100
          Top = 76
          Width = 180
          Height = 21
          Style = csDropDownList
          TabOrder = 2
          Items.Strings = (
            'Standard'
            'Express'
            'Pickup')
        end
        object lblNotesNumber1: TLabel
          Left = 12
          Top = 108
          Width = 80
          Height = 13
          Caption = 'Number:'
          FocusControl = edtNotesNumber1
        end
        object edtNotesNumber1: TEdit
          Left = 100
          Top = 104
          Width = 180
          Height = 21
          TabOrder = 3
          Text = ''
        end
        object lblNotesReference1: TLabel
          Left = 12
          Top = 136
          Width = 80
          Height = 13
          Caption = 'Reference:'
          FocusControl = edtNotesReference1
        end
        object edtNotesReference1: TEdit
          Left = 100
          Top = 132
          Width = 180
          Height = 21
          TabOrder = 4
          Text = ''
        end
        object lblNotesContact1: TLabel
          Left = 12
          Top = 164
          Width = 80
          Height = 13
          Caption = 'Contact:'
          FocusControl = edtNotesContact1
        end
        object edtNotesContact1: TComboBox
          Left = 100
          Top = 160
          Width = 180
          Height = 21
          Style = csDropDownList
          TabOrder = 5
          Items.Strings = (
            'Standard'
            'Express'
            'Pickup')
        end
        object chkNotesConfirmed1: TCheckBox
          Left = 12
          Top = 196
          Width = 160
          Height = 17
          Caption = 'Confirmed'
          TabOrder = 6
        end
      end
      object gbNotes2: TGroupBox
        Left = 668
        Top = 8
        Width = 320
        Height = 224
        Caption = ' Notes 3 '
        TabOrder = 2
        object lblNotesNumber2: TLabel
          Left = 12
          Top = 24
          Width = 80
          Height = 13
          Caption = 'Number:'
          FocusControl = edtNotesNumber2
        end
        object edtNotesNumber2: TEdit
          Left = 100
          Top = 20
          Width = 180
          Height = 21
          TabOrder = 0
          Text = ''
        end
        object lblNotesReference2: TLabel
          Left = 12
          Top = 52
          Width = 80
          Height = 13
          Caption = 'Reference:'
          FocusControl = edtNotesReference2
        end
        object edtNotesReference2: TEdit
          Left = 100
          Top = 48
          Width = 180
          Height = 21
          TabOrder = 1
          Text = ''
        end
        object lblNotesContact2: TLabel
          Left = 12
          Top = 80
          Width = 80
          Height = 13
          Caption = 'Contact:'
          FocusControl = edtNotesContact2
        end
        object edtNotesContact2: TComboBox
          Left = 100
          Top = 76
          Width = 180
          Height = 21
          Style = csDropDownList
          TabOrder = 2
          Items.Strings = (
            'Standard'
            'Express'
            'Pickup')
        end
        object lblNotesPhone2: TLabel
          Left = 12
          Top = 108
          Width = 80
          Height = 13
          Caption = 'Phone:'
          FocusControl = edtNotesPhone2
        end
        object edtNotesPhone2: TEdit
          Left = 100
          Top = 104
          Width = 180
          Height = 21
          TabOrder = 3
          Text = ''
        end
        object lblNotesEmail2: TLabel
          Left = 12
          Top = 136
          Width = 80
          Height = 13
          Caption = 'Email:'
          FocusControl = edtNotesEmail2
        end
        object edtNotesEmail2: TEdit
          Left = 100
          Top = 132
          Width = 180
          Height = 21
          TabOrder = 4
          Text = ''
        end
        object lblNotesStreet2: TLabel
          Left = 12
          Top = 164
          Width = 80
          Height = 13
          Caption = 'Street:'
          FocusControl = edtNotesStreet2
        end
        object edtNotesStreet2: TComboBox
          Left = 100
          Top = 160
          Width = 180
          Height = 21
          Style = csDropDownList
          TabOrder = 5
          Items.Strings = (
            'Standard'
            'Express'
            'Pickup')
        end
        object chkNotesConfirmed2: TCheckBox
          Left = 12
          Top = 196
          Width = 160
          Height = 17
          Caption = 'Confirmed'
          TabOrder = 6
        end
      end
      object sgNotes: TStringGrid
        Left = 8
        Top = 240
        Width = 990
        Height = 300
        Anchors = [akLeft, akTop, akRight, akBottom]
        ColCount = 6
        DefaultRowHeight = 18
        RowCount = 20
        Options = [goFixedVertLine, goFixedHorzLine, goVertLine, goHorzLine, goRangeSelect, goColSizing]
        TabOrder = 3
        ColWidths = (
          64
          200
          120
          120
          90
          90)
      end
    end
    object tsHistory: TTabSheet
      Caption = 'History'
      ImageIndex = 7
      object gbHistory0: TGroupBox
        Left = 8
        Top = 8
        Width = 320
        Height = 224
        Caption = ' History 1 '
        TabOrder = 0
        object lblHistoryPostCode0: TLabel
          Left = 12
          Top = 24
          Width = 80
          Height = 13
          Caption = 'PostCode:'
          FocusControl = edtHistoryPostCode0
        end
        object edtHistoryPostCode0: TEdit
          Left = 100
          Top = 20
          Width = 180
          Height = 21
          TabOrder = 0
          Text = ''
        end
        object lblHistoryCountry0: TLabel
          Left = 12
          Top = 52
          Width = 80
          Height = 13
          Caption = 'Country:'
          FocusControl = edtHistoryCountry0
        end
        object edtHistoryCountry0: TEdit
          Left = 100
          Top = 48
          Width = 180
          Height = 21
          TabOrder = 1
          Text = ''
        end
        object lblHistoryRegion0: TLabel
          Left = 12
          Top = 80
          Width = 80
          Height = 13
          Caption = 'Region:'
          FocusControl = edtHistoryRegion0
        end
        object edtHistoryRegion0: TComboBox
          Left = 100
          Top = 76
          Width = 180
          Height = 21
          Style = csDropDownList
          TabOrder = 2
          Items.Strings = (
            'Standard'
            'Express'
            'Pickup')
        end
        object lblHistoryDue0: TLabel
          Left = 12
          Top = 108
          Width = 80
          Height = 13
          Caption = 'Due:'
          FocusControl = edtHistoryDue0
        end
        object edtHistoryDue0: TEdit
          Left = 100
          Top = 104
          Width = 180
          Height = 21
          TabOrder = 3
          Text = ''
        end
        object lblHistoryAmount0: TLabel
          Left = 12
          Top = 136
          Width = 80
          Height = 13
          Caption = 'Amount:'
          FocusControl = edtHistoryAmount0
        end
        object edtHistoryAmount0: TEdit
          Left = 100
          Top = 132
          Width = 180
          Height = 21
          TabOrder = 4
          Text = ''
        end
        object lblHistoryNumber0: TLabel
          Left = 12
          Top = 164
          Width = 80
          Height = 13
          Caption = 'Number:'
          FocusControl = edtHistoryNumber0
        end
        object edtHistoryNumber0: TComboBox
          Left = 100
          Top = 160
          Width = 180
          Height = 21
          Style = csDropDownList
          TabOrder = 5
          Items.Strings = (
            'Standard'
            'Express'
            'Pickup')
        end
        object chkHistoryConfirmed0: TCheckBox
          Left = 12
          Top = 196
          Width = 160
          Height = 17
          Caption = 'Confirmed'
          TabOrder = 6
        end
      end
      object gbHistory1: TGroupBox
        Left = 338
        Top = 8
        Width = 320
        Height = 224
        Caption = ' History 2 '
        TabOrder = 1
        object lblHistoryDue1: TLabel
          Left = 12
          Top = 24
          Width = 80
          Height = 13
          Caption = 'Due:'
          FocusControl = edtHistoryDue1
        end
        object edtHistoryDue1: TEdit
          Left = 100
          Top = 20
          Width = 180
          Height = 21
          TabOrder = 0
          Text = ''
        end
        object lblHistoryAmount1: TLabel
          Left = 12
          Top = 52
          Width = 80
          Height = 13
          Caption = 'Amount:'
          FocusControl = edtHistoryAmount1
        end
        object edtHistoryAmount1: TEdit
          Left = 100
          Top = 48
          Width = 180
          Height = 21
          TabOrder = 1
          Text = ''
        end
        object lblHistoryNumber1: TLabel
          Left = 12
          Top = 80
          Width = 80
          Height = 13
          Caption = 'Number:'
          FocusControl = edtHistoryNumber1
        end
        object edtHistoryNumber1: TComboBox
          Left = 100
          Top = 76
          Width = 180
          Height = 21
          Style = csDropDownList
          TabOrder = 2
          Items.Strings = (
            'Standard'
            'Express'
            'Pickup')
        end
        object lblHistoryReference1: TLabel
          Left = 12
          Top = 108
          Width = 80
          Height = 13
          Caption = 'Reference:'
          FocusControl = edtHistoryReference1
        end
        object edtHistoryReference1: TEdit
          Left = 100
          Top = 104
          Width = 180
          Height = 21
          TabOrder = 3
          Text = ''
        end
        object lblHistoryContact1: TLabel
          Left = 12
          Top = 136
          Width = 80
          Height = 13
          Caption = 'Contact:'
          FocusControl = edtHistoryContact1
        end
        object edtHistoryContact1: TEdit
          Left = 100
          Top = 132
          Width = 180
          Height = 21
          TabOrder = 4
          Text = ''
        end
        object lblHistoryPhone1: TLabel
          Left = 12
          Top = 164
          Width = 80
          Height = 13
          Caption = 'Phone:'
          FocusControl = edtHistoryPhone1
        end
        object edtHistoryPhone1: TComboBox
          Left = 100
          Top = 160
          Width = 180
          Height = 21
          Style = csDropDownList
          TabOrder = 5
          Items.Strings = (
            'Standard'
            'Express'
            'Pickup')
        end
        object chkHistoryConfirmed1: TCheckBox
          Left = 12
          Top = 196
          Width = 160
          Height = 17
          Caption = 'Confirmed'
          TabOrder = 6
        end
      end
      object gbHistory2: TGroupBox
        Left = 668
        Top = 8
        Width = 320
        Height = 224
        Caption = ' History 3 '
        TabOrder = 2
        object lblHistoryReference2: TLabel
          Left = 12
          Top = 24
          Width = 80
          Height = 13
          Caption = 'Reference:'
          FocusControl = edtHistoryReference2
        end
        object edtHistoryReference2: TEdit
          Left = 100
          Top = 20
          Width = 180
          Height = 21
          TabOrder = 0
          Text = ''
        end
        object lblHistoryContact2: TLabel
          Left = 12
          Top = 52
          Width = 80
          Height = 13
          Caption = 'Contact:'
          FocusControl = edtHistoryContact2
        end
        object edtHistoryContact2: TEdit
          Left = 100
          Top = 48
          Width = 180
          Height = 21
          TabOrder = 1
          Text = ''
        end
        object lblHistoryPhone2: TLabel
          Left = 12
          Top = 80
          Width = 80
          Height = 13
          Caption = 'Phone:'
          FocusControl = edtHistoryPhone2
        end
        object edtHistoryPhone2: TComboBox
          Left = 100
          Top = 76
          Width = 180
          Height = 21
          Style = csDropDownList
          TabOrder = 2
          Items.Strings = (
            'Standard'
            'Express'
            'Pickup')
        end
        object lblHistoryEmail2: TLabel
          Left = 12
          Top = 108
          Width = 80
          Height = 13
          Caption = 'Email:'
          FocusControl = edtHistoryEmail2
        end
        object edtHistoryEmail2: TEdit
          Left = 100
          Top = 104
          Width = 180
          Height = 21
          TabOrder = 3
          Text = ''
        end
        object lblHistoryStreet2: TLabel
          Left = 12
          Top = 136
          Width = 80
          Height = 13
          Caption = 'Street:'
          FocusControl = edtHistoryStreet2
        end
        object edtHistoryStreet2: TEdit
          Left = 100
          Top = 132
          Width = 180
          Height = 21
          TabOrder = 4
          Text = ''
        end
        object lblHistoryCity2: TLabel
          Left = 12
          Top = 164
          Width = 80
          Height = 13
          Caption = 'City:'
          FocusControl = edtHistoryCity2
        end
        object edtHistoryCity2: TComboBox
          Left = 100
          Top = 160
          Width = 180
          Height = 21
          Style = csDropDownList
          TabOrder = 5
          Items.Strings = (
            'Standard'
            'Express'
            'Pickup')
        end
        object chkHistoryConfirmed2: TCheckBox
          Left = 12
          Top = 196
          Width = 160
          Height = 17
          Caption = 'Confirmed'
          TabOrder = 6
        end
      end
      object memHistory: TMemo
        Left = 8
        Top = 240
        Width = 990
        Height = 300
        Anchors = [akLeft, akTop, akRight, akBottom]
        Lines.Strings = (
          'Notes for History.'
          '')
        ScrollBars = ssVertical
        TabOrder = 3
      end
    end
  end
  object StatusBar1: TStatusBar
    Left = 0
    Top = 701
    Width = 1024
    Height = 19
    Panels = <
      item
        Width = 300
      end
      item
        Width = 50
      end>
    SimplePanel = False
  end
  object ilToolbar: TImageList
    Left = 904
    Top = 40
  end
  object KvTCPClient1: TKvTCPClient
    Host = 'orders.example.net'
    Port = 7100
    Left = 944
    Top = 40
  end
end
