program project1;

uses
  Forms,
  main in 'main.pas' {MainForm},
  invoices in 'invoices.pas';

{$R *.RES}

begin
  Application.Initialize;
  Application.CreateForm(TMainForm, MainForm);
  Application.Run;
end.
