unit main;

interface

uses
  Windows, SysUtils, Classes, Forms, Controls, StdCtrls, invoices;

type
  TMainForm = class(TForm)
    btnTotal: TButton;
    lblTotal: TLabel;
    procedure btnTotalClick(Sender: TObject);
  end;

var
  MainForm: TMainForm;

implementation

{$R *.DFM}

procedure TMainForm.btnTotalClick(Sender: TObject);
begin
  lblTotal.Caption := Format('%.2f', [InvoiceTotal(12, 19.95, 0.16)]);
end;

end.
