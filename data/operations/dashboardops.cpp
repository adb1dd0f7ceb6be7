// Main-window dashboard figures (operation 131): one block that returns every section's rows,
// in the variant that suits the login store's business.
#include "data/operations/families.h"
#include "data/operations/operationcatalogue.h"
#include "data/operations/operationrunner.h"

namespace {
using P = TGerarProcedimentosBD;
using T = ResultColumn::Type;

enum class Variante { CallCenter, OrdensServico, Vendas, MetaVendas, SaidasFiscais };

std::optional<Variante> variante(const DadosPainel& d)
{
    if (!d.cnpjFornecedor.isEmpty() && d.cnpjLojaLogada == d.cnpjFornecedor)
        return Variante::CallCenter;
    if (d.perfil324 && *d.perfil324 == Currency(2))
        return Variante::OrdensServico;
    const QString p103 = d.loj_perfil103;
    if (p103 == QLatin1String("S") || p103 == QLatin1String("P") || p103 == QLatin1String("L"))
        return d.MetaVendaUnidades > Currency() ? Variante::MetaVendas : Variante::Vendas;
    if (p103 == QLatin1String("1") || p103 == QLatin1String("N"))
        return Variante::SaidasFiscais;
    return std::nullopt;
}

// One section: its rows, each suspended with the section's number.
QString secao(int numero, const QString& select)
{
    return QStringLiteral("    operacao = %1;\n    for %2\n        into :codigo, :descricao, :qtddisponivel, :qtdvendida do suspend;\n")
        .arg(numero)
        .arg(select);
}

// The quantity of an item converted by the product's units and weight, negative for returns.
const char* const kQtdConvertida =
    "cast(sum(iif(i.ivd_operacao = 'V', 1, -1) * cast(cast(i.ivd_qtde as numeric(15,3)) "
    "* cast(coalesce(p.pro_unidinversao, 1) as numeric(15,3)) as numeric(18,3)) "
    "* cast(coalesce(p.pro_pesokg, 1) as numeric(15,3))) as numeric(15,2))";

QString horaRotulo(const QString& coluna)
{
    return QStringLiteral("case when extract(hour from %1) = 0 then '0 Hr' when extract(hour from %1) = 1 then '1 Hr' "
                          "when extract(hour from %1) between 2 and 23 then extract(hour from %1) || ' Hrs' "
                          "else '24 Hrs' end")
        .arg(coluna);
}

QString secao1(Variante v)
{
    const QString venda = QStringLiteral(" and (:p_loja <= 0 or v.loj_codigo = :p_loja)");
    switch (v) {
    case Variante::CallCenter:
    case Variante::Vendas:
        return QStringLiteral(
                   "select first 4 p.pro_codigocontabil, %1, 0, cast(sum(i.ivd_qtde) as numeric(15,2)) "
                   "from itensven i join vendas v on v.ven_numero = i.ven_numero join produtos p on p.pro_codigo = i.pro_codigo "
                   "where i.ivd_operacao = 'V' and v.sit_codigo = 2 and v.ven_databaixa between :m1_ini and :hoje_d "
                   "and p.pro_situacao = 'A' and p.pro_tipoitem = '00'%2 group by 1, 2 order by 4 desc")
            .arg(v == Variante::CallCenter ? QStringLiteral("substring(p.pro_descricao from 1 for 60)")
                                           : QStringLiteral("p.pro_descricao"),
                 venda);
    case Variante::OrdensServico:
        return QStringLiteral(
            "select first 4 p.pro_codigocontabil, p.pro_descricao, 0, cast(sum(i.ios_qtde) as numeric(15,2)) "
            "from ordensservicos_voitens i join ordensservicos_vo o on o.ods_numero = i.ods_numero "
            "join produtos p on p.pro_codigo = i.pro_codigo "
            "where o.ods_datalanc between :m3_ini and :hoje_d and o.sos_codigo in (1, 2, 5, 6) and p.pro_situacao = 'A' "
            "and (:p_loja <= 0 or o.loj_codigo = :p_loja) group by 1, 2 order by 4 desc");
    case Variante::MetaVendas:
        return QStringLiteral(
                   "select first 4 p.pro_codigocontabil, p.pro_descricao, 0, %1 "
                   "from itensven i join vendas v on v.ven_numero = i.ven_numero join produtos p on p.pro_codigo = i.pro_codigo "
                   "where v.sit_codigo = 2 and v.ven_tipo = 'I' and v.ven_databaixa between :mes_ini and :mes_fim "
                   "and p.pro_situacao = 'A' and p.pro_tipoitem = '00'%2 group by 1, 2 order by 4 desc")
            .arg(QLatin1String(kQtdConvertida), venda);
    case Variante::SaidasFiscais:
        return QStringLiteral(
            "select first 4 p.pro_codigocontabil, p.pro_descricao, 0, cast(sum(i.isa_qtde) as numeric(15,2)) "
            "from itens_sda i join saidas_apoio s on s.sda_numero = i.sda_numero join produtos p on p.pro_codigo = i.pro_codigo "
            "where i.isa_cancelado = 'N' and s.sit_codigo = 2 and s.sda_data between :m1_ini and :hoje_d "
            "and p.pro_situacao = 'A' and p.pro_tipoitem = '00' and (:p_loja <= 0 or s.loj_codigo = :p_loja) "
            "group by 1, 2 order by 4 desc");
    }
    return {};
}

// Sections 2, 3 and 4 read one table each: calls, sales documents or fiscal exits.
struct Fonte {
    QString tabela, data, hora, situacaoFeita, pessoa, pessoaTabela, pessoaChave, pessoaNome;
};

Fonte fonte(Variante v)
{
    if (v == Variante::CallCenter)
        return {QStringLiteral("callcenter x"), QStringLiteral("x.cal_data"), QStringLiteral("x.cal_hora"),
                QStringLiteral("x.cal_status = 'F'"), QStringLiteral("x.usu_codigo"), QStringLiteral("usuarios"),
                QStringLiteral("usu_codigo"), QStringLiteral("usu_apelido")};
    if (v == Variante::SaidasFiscais)
        return {QStringLiteral("saidas_apoio x"), QStringLiteral("x.sda_data"), QStringLiteral("x.sda_hora"),
                QStringLiteral("x.sit_codigo = 2"), QStringLiteral("x.usu_codigo"), QStringLiteral("usuarios"),
                QStringLiteral("usu_codigo"), QStringLiteral("usu_apelido")};
    return {QStringLiteral("vendas x"), QStringLiteral("x.ven_databaixa"), QStringLiteral("x.ven_horabaixa"),
            QStringLiteral("x.sit_codigo = 2"), QStringLiteral("x.fun_codigo"), QStringLiteral("funcionarios"),
            QStringLiteral("fun_codigo"), QStringLiteral("fun_apelido")};
}

const char* const kLoja = " and (:p_loja <= 0 or x.loj_codigo = :p_loja)";

QString secao2(Variante v)
{
    const Fonte f = fonte(v);
    QString filtro = f.situacaoFeita;
    if (v == Variante::SaidasFiscais)
        filtro = QStringLiteral("x.sit_codigo in (1, 2, 3)");
    return QStringLiteral("select first 3 extract(hour from %1), %2, 0, count(*) from %3 "
                          "where %4 and %5 between :m1_ini and :hoje_d%6 group by 1, 2 order by 4 desc")
        .arg(f.hora, horaRotulo(f.hora), f.tabela, filtro, f.data, QLatin1String(kLoja));
}

QString secao3(Variante v)
{
    if (v == Variante::CallCenter)
        return QStringLiteral("select decode(x.cal_status, 'P', 1, 'F', 2, 3), "
                              "decode(x.cal_status, 'P', 'PENDENTE', 'F', 'FINALIZADO', 'CANCELADO'), 0, count(*) "
                              "from callcenter x where x.cal_data between :mes_ini and :mes_fim "
                              "and x.cal_status in ('P', 'F', 'C')%1 group by 1, 2 order by 1")
            .arg(QLatin1String(kLoja));
    const QString data = v == Variante::SaidasFiscais ? QStringLiteral("x.sda_data") : QStringLiteral("x.ven_data");
    return QStringLiteral("select x.sit_codigo, s.sit_descricao, 0, count(*) from %1 join situacao s on s.sit_codigo = x.sit_codigo "
                          "where %2 between :mes_ini and :mes_fim and x.sit_codigo in (1, 2, 3)%3 group by 1, 2 order by 1")
        .arg(fonte(v).tabela, data, QLatin1String(kLoja));
}

QString secao4(Variante v)
{
    const Fonte f = fonte(v);
    return QStringLiteral("select first 3 %1, g.%2, 0, count(*) from %3 join %4 g on g.%5 = %1 "
                          "where %6 and %7 between :mes_ini and :mes_fim%8 group by 1, 2 order by 4 desc")
        .arg(f.pessoa, f.pessoaNome, f.tabela, f.pessoaTabela, f.pessoaChave, f.situacaoFeita, f.data,
             QLatin1String(kLoja));
}

// Sections 6 to 9: settled documents of one period each.
QString secaoPeriodo(Variante v, int numero, const QString& inicio, const QString& fim)
{
    if (v == Variante::SaidasFiscais)
        return QStringLiteral("select 2, s.sit_descricao, cast(sum(x.sda_quantidade) as numeric(15,2)), count(*) "
                              "from saidas_apoio x join situacao s on s.sit_codigo = x.sit_codigo "
                              "where x.sit_codigo = 2 and x.sda_data between %1 and %2%3 group by 1, 2")
            .arg(inicio, fim, QLatin1String(kLoja));
    if (v == Variante::MetaVendas && numero >= 8)
        return QStringLiteral("select 2, s.sit_descricao, %1, count(*) from itensven i "
                              "join vendas x on x.ven_numero = i.ven_numero join produtos p on p.pro_codigo = i.pro_codigo "
                              "join situacao s on s.sit_codigo = x.sit_codigo "
                              "where x.sit_codigo = 2 and x.ven_tipo = 'I' and x.ven_databaixa between %2 and %3%4 group by 1, 2")
            .arg(QLatin1String(kQtdConvertida), inicio, fim, QLatin1String(kLoja));
    return QStringLiteral("select 2, s.sit_descricao, cast(sum(x.ven_quant) as numeric(15,2)), count(*) "
                          "from vendas x join situacao s on s.sit_codigo = x.sit_codigo "
                          "where x.sit_codigo = 2 and x.ven_databaixa between %1 and %2%3 group by 1, 2")
        .arg(inicio, fim, QLatin1String(kLoja));
}

BuiltStatement painel(const P& p, const OperationEnvironment& env)
{
    const DadosPainel d = env.painelAtual();
    const std::optional<Variante> v = variante(d);
    if (!v)
        return {};
    QString corpo;
    corpo += secao(1, secao1(*v));
    corpo += secao(2, secao2(*v));
    corpo += secao(3, secao3(*v));
    corpo += secao(4, secao4(*v));
    corpo += secao(6, secaoPeriodo(*v, 6, QStringLiteral(":mesmo_dia"), QStringLiteral(":mesmo_dia")));
    corpo += secao(7, secaoPeriodo(*v, 7, QStringLiteral("current_date"), QStringLiteral("current_date")));
    corpo += secao(8, secaoPeriodo(*v, 8, QStringLiteral(":ant_ini"), QStringLiteral(":ant_fim")));
    corpo += secao(9, secaoPeriodo(*v, 9, QStringLiteral(":mes_ini"), QStringLiteral(":mes_fim")));
    const int largura = *v == Variante::CallCenter ? 60 : 300;
    BuiltStatement s(QStringLiteral(
        "execute block (p_loja integer = :LOJA, hoje_d date = :HOJE, m1_ini date = :M1, m3_ini date = :M3, "
        "mes_ini date = :MES_INI, mes_fim date = :MES_FIM, ant_ini date = :ANT_INI, ant_fim date = :ANT_FIM, "
        "mesmo_dia date = :MESMO_DIA)\n"
        "returns (operacao integer, codigo integer, descricao varchar(%1), qtddisponivel numeric(15,2), "
        "qtdvendida numeric(15,2))\nas\nbegin\n%2end")
                         .arg(largura)
                         .arg(corpo));
    const QDate hoje = d.DataServidor;
    const QDate mesIni(hoje.year(), hoje.month(), 1);
    const QDate antIni = mesIni.addMonths(-1);
    s.values = {{QStringLiteral("LOJA"), p.IdLoja1},
                {QStringLiteral("HOJE"), hoje},
                {QStringLiteral("M1"), hoje.addMonths(-1)},
                {QStringLiteral("M3"), hoje.addMonths(-3)},
                {QStringLiteral("MES_INI"), mesIni},
                {QStringLiteral("MES_FIM"), mesIni.addMonths(1).addDays(-1)},
                {QStringLiteral("ANT_INI"), antIni},
                {QStringLiteral("ANT_FIM"), mesIni.addDays(-1)},
                {QStringLiteral("MESMO_DIA"), hoje.addMonths(-1)}};
    return s;
}

}  // namespace

void addDashboardOperations(OperationCatalogue& c)
{
    c.add({.code = 131,
           .silent = true,
           .result = OperationDef::Result::Dataset,
           .dataset = QStringLiteral("cdsMpri"),
           .columns = {{"OPERACAO", "OPERACAO", T::Integer},
                       {"QTDVENDIDA", "QTDVENDIDA", T::WholeNumber},
                       {"QTDDISPONIVEL", "QTDDISPONIVEL", T::WholeNumber},
                       {"CODIGO", "CODIGO", T::Integer},
                       {"DESCRICAO", "DESCRICAO", T::Text}},
           .build = painel});
}
