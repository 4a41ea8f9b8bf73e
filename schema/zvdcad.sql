-- Deletes one company's employee register (the company code is the input):
-- every register table that has the company in its key, description lines
-- included, and, where the database has them, the register tables that only
-- the Windows edition keeps and the employees' tax bases. The register's
-- employee groups belong to no company and stay. One transaction: all or
-- nothing. The input is wider than the columns, so that a longer code finds
-- nothing instead of failing.
SET TERM ^ ;
CREATE OR ALTER PROCEDURE EXCLUIR_EMPRESA_CADASTRO (CODEMP VARCHAR(20))
AS
DECLARE VARIABLE TABELA VARCHAR(31);
BEGIN
    DELETE FROM ZVCAFA WHERE CODEMP = :CODEMP;
    DELETE FROM ZVCBEN WHERE CODEMP = :CODEMP;
    DELETE FROM ZVCPRE WHERE CODEMP = :CODEMP;
    DELETE FROM ZVCCAD WHERE CODEMP = :CODEMP;
    DELETE FROM ZVCCAD2 WHERE CODEMP = :CODEMP;
    DELETE FROM ZVCFUN WHERE CODEMP = :CODEMP;
    DELETE FROM ZVCSAL WHERE CODEMP = :CODEMP;
    DELETE FROM ZVCLOT WHERE CODEMP = :CODEMP;
    DELETE FROM ZVCCAR WHERE CODEMP = :CODEMP;
    DELETE FROM ZVCCNJ WHERE CODEMP = :CODEMP;
    DELETE FROM ZVCDEP WHERE CODEMP = :CODEMP;
    DELETE FROM ZVCDOC WHERE CODEMP = :CODEMP;
    DELETE FROM ZVCEMP WHERE CODEMP = :CODEMP;
    DELETE FROM ZVCEND WHERE CODEMP = :CODEMP;
    DELETE FROM ZVCEST WHERE CODEMP = :CODEMP;
    DELETE FROM ZVCEXA WHERE CODEMP = :CODEMP;
    DELETE FROM ZVCFER WHERE CODEMP = :CODEMP;
    DELETE FROM ZVCFIX WHERE CODEMP = :CODEMP;
    DELETE FROM ZVCNAT WHERE CODEMP = :CODEMP;
    DELETE FROM ZVCPIS WHERE CODEMP = :CODEMP;
    DELETE FROM ZVCPRO WHERE CODEMP = :CODEMP;
    DELETE FROM ZVCRES WHERE CODEMP = :CODEMP;
    DELETE FROM ZVCSIN WHERE CODEMP = :CODEMP;
    DELETE FROM ZVCDSP WHERE CODEMP = :CODEMP;
    -- Tables this program does not create: emptied for the company when the
    -- database has them with a company column. The names come from this list.
    FOR SELECT TRIM(R.RDB$RELATION_NAME)
          FROM RDB$RELATIONS R
          JOIN RDB$RELATION_FIELDS F ON F.RDB$RELATION_NAME = R.RDB$RELATION_NAME
         WHERE R.RDB$RELATION_NAME IN ('ZVCAFA2', 'ZVCGPS', 'ZVCVIN', 'ZVMBSS')
           AND F.RDB$FIELD_NAME = 'CODEMP'
          INTO :TABELA
    DO
        EXECUTE STATEMENT ('DELETE FROM ' || TABELA || ' WHERE CODEMP = CAST(? AS VARCHAR(20))') (:CODEMP);
END^
SET TERM ; ^
