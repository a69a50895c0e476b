unit invoices;

interface

function InvoiceTotal(Quantity: Integer; UnitPrice, TaxRate: Double): Double;

implementation

function InvoiceTotal(Quantity: Integer; UnitPrice, TaxRate: Double): Double;
begin
  Result := Quantity * UnitPrice * (1 + TaxRate);
end;

end.
