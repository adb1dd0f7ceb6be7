#include "data/operations/receivablegeneration.h"

#include "data/fb/dberror.h"
#include "data/fb/statement.h"
#include "data/fb/transaction.h"

namespace {

constexpr int kPerfilContaCorrente = 54;

QString chamada(const QString& procedimento)
{
    QStringList args = {QStringLiteral(":VEN_NUMERO"), QStringLiteral(":CLI_CODIGO")};
    for (int n = 1; n <= 5; ++n)
        args << QStringLiteral(":FPG_CODIGO%1").arg(n);
    args << QStringLiteral(":FUN_CODIGO") << QStringLiteral(":LOJ_CODIGO") << QStringLiteral(":USU_CODIGO");
    for (const char* prefix : {"REC_VALOR", "DATABASE", "PARCELA_P", "REC_SITUACAO", "REC_CARTAO"}) {
        for (int n = 1; n <= 5; ++n)
            args << QStringLiteral(":%1%2").arg(QLatin1String(prefix)).arg(n);
    }
    args << QStringLiteral(":CLI_NOME") << QStringLiteral(":TIPO") << QStringLiteral(":MODELO");
    return QStringLiteral("execute procedure %1(%2)").arg(procedimento, args.join(QStringLiteral(", ")));
}

QString situacaoDaForma(int forma, CadastrosReceber& cadastros)
{
    return cadastros.geraLiquidado(forma).value_or(QString()) == QLatin1String("S") ? QStringLiteral("L")
                                                                                    : QStringLiteral("A");
}

}  // namespace

std::optional<QString> CadastrosReceberBanco::parametroLoja(int loja, int parametro)
{
    Statement q(m_tx, QStringLiteral("select cpl_perfil from config_perfil_lojas where loj_codigo = :L and pfl_codigo = :P"));
    q.bind("L", loja);
    q.bind("P", parametro);
    q.execute();
    if (!q.fetch())
        return std::nullopt;
    return q.asString(0);
}

std::optional<int> CadastrosReceberBanco::parcelasDoPlano(int plano)
{
    Statement q(m_tx, QStringLiteral("select plp_parcelas from planospag where plp_codigo = :P"));
    q.bind("P", plano);
    q.execute();
    if (!q.fetch())
        return std::nullopt;
    return q.asInt(0);
}

std::optional<QString> CadastrosReceberBanco::geraLiquidado(int forma)
{
    Statement q(m_tx, QStringLiteral("select fpg_gerarrecliq from formaspag where fpg_codigo = :F"));
    q.bind("F", forma);
    q.execute();
    if (!q.fetch())
        return std::nullopt;
    return q.asString(0);
}

bool CadastrosReceberBanco::lojaCadastrada(int loja)
{
    Statement q(m_tx, QStringLiteral("select 1 from lojas where loj_codigo = :L"));
    q.bind("L", loja);
    q.execute();
    return q.fetch();
}

int parcelasDoPlano(int plano, CadastrosReceber& cadastros)
{
    if (plano == 99)
        return 1;
    if (plano > 100) {
        if (const std::optional<int> parcelas = cadastros.parcelasDoPlano(plano))
            return *parcelas;
    }
    return plano;
}

QString modeloReceber(const VendaReceber& venda, bool contaCorrente, CadastrosReceber& cadastros)
{
    if (!cadastros.lojaCadastrada(venda.LOJ_CODIGO))
        return QStringLiteral("I");
    QString ajuste = QStringLiteral("1");
    const std::optional<QString> perfil54 = cadastros.parametroLoja(venda.LOJ_CODIGO, kPerfilContaCorrente);
    if (contaCorrente) {
        if (venda.CLI_CCC == QLatin1String("S"))
            ajuste = perfil54.value_or(ajuste);
    } else if (perfil54) {
        ajuste = *perfil54;
    }
    if (ajuste == QLatin1String("2"))
        return QStringLiteral("E");
    if (ajuste == QLatin1String("3"))
        return venda.VEN_TIPO == QLatin1String("E") ? QStringLiteral("E") : QStringLiteral("I");
    return QStringLiteral("I");
}

bool GerarReceber(Transaction& tx, const ParametrosGerarReceber& p, const VendaReceber& venda,
                  CadastrosReceber& cadastros, QString& MensagemErroBD)
{
    MensagemErroBD.clear();
    try {
        const bool contaCorrente =
            cadastros.parametroLoja(venda.LOJ_CODIGO, kPerfilContaCorrente).value_or(QString()) == QLatin1String("2");
        Statement q(tx, chamada(contaCorrente ? QStringLiteral("gerar_crc_ccc") : QStringLiteral("gerar_crc")));
        q.bind("VEN_NUMERO", venda.VEN_NUMERO);
        q.bind("CLI_CODIGO", venda.CLI_CODIGO);
        q.bind("FUN_CODIGO", venda.FUN_CODIGO);
        q.bind("LOJ_CODIGO", venda.LOJ_CODIGO);
        q.bind("USU_CODIGO", p.usuario);
        for (int n = 1; n <= 5; ++n) {
            const VendaReceber::Linha& l = venda.linhas[size_t(n - 1)];
            const QString i = QString::number(n);
            q.bind(QStringLiteral("REC_VALOR") + i, l.VEN_TOTALPP.rounded(2));
            q.bind(QStringLiteral("DATABASE") + i, l.VEN_DATABASE);
            q.bind(QStringLiteral("FPG_CODIGO") + i, l.FP_CODIGO);
            // With parameter 81 "P" a single payment is born settled whatever its form.
            const bool avista = l.PP_CODIGO == 99;
            const QString situacao = p.loj_perfil81 == QLatin1String("P") && avista ? QStringLiteral("L")
                                                                                    : situacaoDaForma(l.FP_CODIGO, cadastros);
            q.bind(QStringLiteral("PARCELA_P") + i, parcelasDoPlano(l.PP_CODIGO, cadastros));
            q.bind(QStringLiteral("REC_SITUACAO") + i, situacao);
            if (p.CDS == QLatin1String("VD"))
                q.bind(QStringLiteral("REC_CARTAO") + i, l.VEN_CARTAO);
        }
        q.bind("CLI_NOME", venda.CLI_NOME);
        q.bind("TIPO", p.Tipo);
        q.bind("MODELO", modeloReceber(venda, contaCorrente, cadastros));
        q.execute();
        return true;
    } catch (const DbError& e) {
        MensagemErroBD = e.message();
        return false;
    }
}
