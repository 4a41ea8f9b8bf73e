-- Stored procedures of the data database that the code-table module calls.

SET TERM ^ ;

-- The description of a code table of the register, by group and code; empty
-- when the register has no such table. The inputs are wider than the columns
-- so that a longer value finds nothing instead of failing.
CREATE OR ALTER PROCEDURE LER_ZVTTAB (IDENTI VARCHAR(80), CODIGO VARCHAR(80))
RETURNS (DESCRI VARCHAR(80))
AS
BEGIN
    DESCRI = NULL;
    SELECT FIRST 1 T.DESCRI FROM ZVTTAB T
     WHERE T.IDENTI = :IDENTI AND T.CODIGO = :CODIGO
      INTO :DESCRI;
END^

-- Deletes one company's parameter data: its history of settings, its
-- description lines and its row. The organisation, salary, pay-item and other
-- code tables are shared by the companies of the work group and stay.
CREATE OR ALTER PROCEDURE EXCLUIR_EMPRESA_PARAMETRO (CODEMP VARCHAR(20))
AS
BEGIN
    DELETE FROM ZVTEMP3 WHERE CODEMP = :CODEMP;
    DELETE FROM ZVTEMP2 WHERE CODEMP = :CODEMP;
    DELETE FROM ZVTEMP WHERE CODEMP = :CODEMP;
END^

SET TERM ; ^
