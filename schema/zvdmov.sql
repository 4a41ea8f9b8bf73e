-- Deletion of one company's movement. Each procedure takes the company code
-- (four digits, as text) and removes that company's rows of its kind. The input
-- is wider than the columns, so that a longer code finds nothing instead of failing.

SET TERM ^ ;

-- Keyed-in movement: payroll masters and their cost-centre totals, keyed-in
-- pay items, social-security slips and file returns, and the company's fixed
-- pay items. The union fixed
-- items (ZVMFXS) belong to no company and stay.
CREATE OR ALTER PROCEDURE EXCLUIR_EMPRESA_DIGITADO (XCODEMP VARCHAR(20))
AS
BEGIN
    DELETE FROM ZVMMST WHERE CODEMP = :XCODEMP;
    DELETE FROM ZVMCST WHERE CODEMP = :XCODEMP;
    DELETE FROM ZVMDIG WHERE CODEMP = :XCODEMP;
    DELETE FROM ZVMGPS WHERE CODEMP = :XCODEMP;
    DELETE FROM ZVMGPS2 WHERE CODEMP = :XCODEMP;
    DELETE FROM ZVMSFP WHERE CODEMP = :XCODEMP;
    DELETE FROM ZVMFXE WHERE CODEMP = :XCODEMP;
    DELETE FROM ZVMFXT WHERE CODEMP = :XCODEMP;
    DELETE FROM ZVMFX3 WHERE CODEMP = :XCODEMP;
    DELETE FROM ZVMFX4 WHERE CODEMP = :XCODEMP;
    DELETE FROM ZVMFX5 WHERE CODEMP = :XCODEMP;
    DELETE FROM ZVMFX6 WHERE CODEMP = :XCODEMP;
END^

-- Calculated movement: the provisions, the financial pay items and their
-- vacation months.
CREATE OR ALTER PROCEDURE EXCLUIR_EMPRESA_MOVIMENTO (XCODEMP VARCHAR(20))
AS
BEGIN
    DELETE FROM ZVMPRV WHERE CODEMP = :XCODEMP;
    DELETE FROM ZVMFIN WHERE CODEMP = :XCODEMP;
    DELETE FROM ZVMMFR WHERE CODEMP = :XCODEMP;
END^

SET TERM ; ^
