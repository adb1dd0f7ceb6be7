// Customer and cheque current-account statements for a period, and treasury postings put into
// and taken out of a cheque lot.
#include "data/operations/families.h"
#include "data/operations/operationcatalogue.h"

namespace {
using P = TGerarProcedimentosBD;
using T = ResultColumn::Type;

// Opening balance, the period's movements by date with the running balance, closing balance.
// A balance row shows its sign as the type and a positive value.
const char* const kExtratoCliente = R"(
execute block (p_cliente integer = :CLIENTE, p_loja integer = :LOJA, p_inicio date = :INICIO, p_fim date = :FIM)
returns (CCC_NUMERO integer, VEN_NUMERO integer, LOJ_NOMEABR varchar(6), CCC_DATA date, FPG_DESCRICAO varchar(40),
         CCC_HISTORICO varchar(70), CCC_VALOR numeric(15,2), CCC_TIPO varchar(1), CCC_TIPODOC varchar(1))
as
declare variable creditos numeric(15,2);
declare variable debitos numeric(15,2);
declare variable saldo numeric(15,2);
begin
    select coalesce(sum(iif(ccc_tipo = 'C', ccc_valor, 0)), 0), coalesce(sum(iif(ccc_tipo = 'D', ccc_valor, 0)), 0)
    from ccc where ccc_data < :p_inicio and cli_codigo = :p_cliente and (:p_loja <= 0 or loj_codigo = :p_loja)
    into :creditos, :debitos;
    saldo = creditos - debitos;
    CCC_NUMERO = -1; VEN_NUMERO = 0; LOJ_NOMEABR = ''; CCC_DATA = p_inicio - 1; FPG_DESCRICAO = ' ';
    CCC_HISTORICO = 'SALDO ANTERIOR'; CCC_TIPODOC = 'N';
    CCC_TIPO = iif(saldo < 0, 'D', 'C'); CCC_VALOR = abs(saldo);
    suspend;
    for select c.ccc_numero, coalesce(c.ven_numero, 0), l.loj_nomeabr, c.ccc_data, f.fpg_descricao, c.ccc_historico,
            c.ccc_valor, c.ccc_tipo, c.ccc_tipodoc
        from ccc c
        join formaspag f on f.fpg_codigo = c.fpg_codigo
        left join lojas l on l.loj_codigo = c.loj_codigo
        where c.ccc_data between :p_inicio and :p_fim and c.cli_codigo = :p_cliente
          and (:p_loja <= 0 or c.loj_codigo = :p_loja)
        order by c.ccc_data, c.ccc_numero
        into :CCC_NUMERO, :VEN_NUMERO, :LOJ_NOMEABR, :CCC_DATA, :FPG_DESCRICAO, :CCC_HISTORICO, :CCC_VALOR, :CCC_TIPO,
             :CCC_TIPODOC
    do
    begin
        saldo = saldo + iif(CCC_TIPO = 'C', coalesce(CCC_VALOR, 0), -coalesce(CCC_VALOR, 0));
        suspend;
    end
    CCC_NUMERO = 900000000; VEN_NUMERO = 0; FPG_DESCRICAO = ' '; CCC_DATA = p_fim; CCC_HISTORICO = 'SALDO FINAL';
    CCC_TIPODOC = 'N'; CCC_TIPO = iif(saldo < 0, 'D', 'C'); CCC_VALOR = abs(saldo);
    suspend;
end)";

const char* const kExtratoCheques = R"(
execute block (p_cliente integer = :CLIENTE, p_loja integer = :LOJA, p_inicio date = :INICIO, p_fim date = :FIM)
returns (CCC_NUMERO integer, VEN_NUMERO integer, LOJ_NOMEABR varchar(6), CCC_DATA date, CCC_HISTORICO varchar(70),
         CCC_VALOR numeric(15,2), CCC_TIPO varchar(1), CCC_CHEQUE varchar(20))
as
declare variable creditos numeric(15,2);
declare variable debitos numeric(15,2);
declare variable saldo numeric(15,2);
begin
    select coalesce(sum(iif(ccc_tipo = 'C', ccc_valor, 0)), 0), coalesce(sum(iif(ccc_tipo = 'D', ccc_valor, 0)), 0)
    from cccheques where ccc_data < :p_inicio and (:p_cliente <= 0 or cli_codigo = :p_cliente)
      and (:p_loja <= 0 or loj_codigo = :p_loja)
    into :creditos, :debitos;
    saldo = creditos - debitos;
    CCC_NUMERO = -1; VEN_NUMERO = 0; LOJ_NOMEABR = ''; CCC_DATA = p_inicio - 1; CCC_HISTORICO = 'SALDO ANTERIOR';
    CCC_CHEQUE = ' '; CCC_TIPO = iif(saldo < 0, 'D', 'C'); CCC_VALOR = abs(saldo);
    suspend;
    for select c.ccc_numero, coalesce(c.ven_numero, 0), l.loj_nomeabr, c.ccc_data, coalesce(b.cba_titular, ''),
            c.ccc_valor, c.ccc_tipo, c.ccc_cheque
        from cccheques c
        join lojas l on l.loj_codigo = c.loj_codigo
        left join contas_banc b on b.cba_conta = c.cba_conta
        where c.ccc_data between :p_inicio and :p_fim and (:p_cliente <= 0 or c.cli_codigo = :p_cliente)
          and (:p_loja <= 0 or c.loj_codigo = :p_loja)
        order by c.ccc_data, c.ccc_numero
        into :CCC_NUMERO, :VEN_NUMERO, :LOJ_NOMEABR, :CCC_DATA, :CCC_HISTORICO, :CCC_VALOR, :CCC_TIPO, :CCC_CHEQUE
    do
    begin
        saldo = saldo + iif(CCC_TIPO = 'C', coalesce(CCC_VALOR, 0), -coalesce(CCC_VALOR, 0));
        suspend;
    end
    CCC_NUMERO = 900000000; VEN_NUMERO = 0; CCC_DATA = p_fim; CCC_HISTORICO = 'SALDO FINAL'; CCC_CHEQUE = ' ';
    CCC_TIPO = iif(saldo < 0, 'D', 'C'); CCC_VALOR = abs(saldo);
    suspend;
end)";

const QList<OperationBinding> kPeriodo = {
    {"CLIENTE", &P::IdCliente}, {"LOJA", &P::IdLoja1}, {"INICIO", &P::Data1}, {"FIM", &P::Data2}};

}  // namespace

void addStatementChequeLotOperations(OperationCatalogue& c)
{
    // AdicionarLoteCheques
    c.add({.code = 144,
           .sql = QStringLiteral("update tesouraria set tes_lote = :LOTE where tes_numero in ({LANCAMENTOS})"),
           .bindings = {{"LOTE", &P::IdNumero}, OperationBinding::listOf("LANCAMENTOS", &P::LoteDocs)}});
    // RetirarLoteCheques
    c.add({.code = 145,
           .sql = QStringLiteral("update tesouraria set tes_lote = null where tes_numero in ({LANCAMENTOS})"),
           .bindings = {OperationBinding::listOf("LANCAMENTOS", &P::LoteDocs)}});
    // ExtratoContaCorrenteCliente
    c.add({.code = 147,
           .sql = QString::fromUtf8(kExtratoCliente),
           .bindings = kPeriodo,
           .silent = true,
           .result = OperationDef::Result::Dataset,
           .dataset = QStringLiteral("cdsPesqCccl"),
           .columns = {{"CCC_NUMERO", "CCC_NUMERO"}, {"VEN_NUMERO", "VEN_NUMERO", T::PositiveInteger},
                       {"LOJ_NOMEABR", "LOJ_NOMEABR", T::Text}, {"CCC_DATA", "CCC_DATA", T::Date},
                       {"FPG_DESCRICAO", "FPG_DESCRICAO", T::Text}, {"CCC_HISTORICO", "CCC_HISTORICO", T::Text},
                       {"CCC_TIPO", "CCC_TIPO", T::Text}, {"CCC_TIPODOC", "CCC_TIPODOC", T::Text},
                       {"CCC_VALOR", "CCC_VALOR", T::Decimal}}});
    // ExtratoContaCorrenteCheques
    c.add({.code = 151,
           .sql = QString::fromUtf8(kExtratoCheques),
           .bindings = kPeriodo,
           .silent = true,
           .result = OperationDef::Result::Dataset,
           .dataset = QStringLiteral("cdsPesqCcch"),
           .columns = {{"CCC_NUMERO", "CCC_NUMERO"}, {"VEN_NUMERO", "VEN_NUMERO", T::PositiveInteger},
                       {"LOJ_NOMEABR", "LOJ_NOMEABR", T::Text}, {"CCC_DATA", "CCC_DATA", T::Date},
                       {"CCC_HISTORICO", "CCC_HISTORICO", T::Text}, {"CCC_TIPO", "CCC_TIPO", T::Text},
                       {"CCC_CHEQUE", "CCC_CHEQUE", T::Text}, {"CCC_VALOR", "CCC_VALOR", T::Decimal}}});
}
