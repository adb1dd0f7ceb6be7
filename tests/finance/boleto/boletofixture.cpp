#include "tests/finance/boleto/boletofixture.h"

#include "finance/boleto/eviruboleto.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QStandardPaths>

namespace BoletoTeste {

void configurar(TVIRuBoleto& boleto, const QString& convenio, TVIRuTipoCobranca tipo)
{
    boleto.Banco().setTipoCobranca(tipo);
    TVIRuCedente& c = boleto.Cedente();
    c.Nome = QStringLiteral("Loja Exemplo Ltda");
    c.setTipoInscricao(TVIRuPessoa::pJuridica);
    c.setCNPJCPF(QStringLiteral("11222333000181"));
    // Banks with two- or three-digit agencies get the leading digits of the same agency.
    c.setAgencia(QStringLiteral("1234").left(boleto.Banco().TamanhoAgencia()));
    c.AgenciaDigito = QStringLiteral("5");
    c.setConta(QStringLiteral("12345"));
    c.ContaDigito = QStringLiteral("6");
    c.Convenio = convenio;
    c.Modalidade = QStringLiteral("019");
    c.CodigoCedente = QStringLiteral("5678");
}

TVIRuTitulo& titulo(TVIRuBoleto& boleto, const QString& carteira, const QString& nossoNumero, Currency valor,
                    const QDate& vencimento)
{
    TVIRuTitulo& t = boleto.CriarTituloNaLista();
    t.setCarteira(carteira);
    t.setNossoNumero(nossoNumero);
    t.setValorDocumento(valor);
    t.setVencimento(vencimento);
    t.DataDocumento = QDate(2025, 1, 2);
    t.DataProcessamento = QDate(2025, 1, 2);
    t.NumeroDocumento = QStringLiteral("NF1001-1");
    t.SeuNumero = QStringLiteral("TIT-%1").arg(nossoNumero);
    t.Sacado.Pessoa = TVIRuPessoa::pFisica;
    t.Sacado.NomeSacado = QStringLiteral("José da Conceição");
    t.Sacado.CNPJCPF = QStringLiteral("529.982.247-25");
    t.Sacado.Logradouro = QStringLiteral("Rua das Flores");
    t.Sacado.Numero = QStringLiteral("100");
    t.Sacado.Complemento = QStringLiteral("Sala 2");
    t.Sacado.Bairro = QStringLiteral("Centro");
    t.Sacado.Cidade = QStringLiteral("Curitiba");
    t.Sacado.UF = QStringLiteral("PR");
    t.Sacado.CEP = QStringLiteral("80010-000");
    return t;
}

QString caminhoDados(const QString& nomeRelativo)
{
    return qEnvironmentVariable("DZ_SOURCE_DIR", QStringLiteral(DZ_SOURCE_DIR_FALLBACK))
        + QStringLiteral("/tests/finance/boleto/data/") + nomeRelativo;
}

QByteArray lerArquivo(const QString& nomeRelativo)
{
    QFile f(caminhoDados(nomeRelativo));
    if (!f.open(QIODevice::ReadOnly))
        return {};
    return f.readAll();
}

QByteArray mascarar(const QByteArray& conteudo, int linha, const QList<std::pair<int, int>>& posicoes)
{
    QList<QByteArray> linhas = conteudo.split('\n');
    QByteArray& l = linhas[linha - 1];
    for (const auto& [inicio, largura] : posicoes) {
        for (int i = 0; i < largura && inicio - 1 + i < l.size(); ++i)
            l[inicio - 1 + i] = '#';
    }
    return linhas.join('\n');
}

QString msg(const std::function<void()>& f)
{
    try {
        f();
    } catch (const EVIRuBoleto& e) {
        return e.message();
    }
    return QStringLiteral("(nenhuma mensagem)");
}

}  // namespace BoletoTeste

QString BoletoTeste::validarExternamente(const QList<std::pair<QString, QString>>& barrasLinhas)
{
    const QString node = QStandardPaths::findExecutable(QStringLiteral("node"));
    const QString modulos = qEnvironmentVariable("DZ_NPM_CHECK", QStringLiteral("/tmp/npmcheck")) + QStringLiteral("/node_modules");
    if (node.isEmpty() || !QFile::exists(modulos + QStringLiteral("/boleto-brasileiro-validator")))
        return {};
    QString script = QStringLiteral("const v=require('boleto-brasileiro-validator');let ok=true;");
    for (const auto& [barras, linhaImpressa] : barrasLinhas) {
        const QString linha = QString(linhaImpressa).remove(QLatin1Char('.')).remove(QLatin1Char(' '));
        script += QStringLiteral("if(!v.boleto('%1')||!v.boleto('%2')){ok=false;console.log('%1');}").arg(barras, linha);
    }
    script += QStringLiteral("process.exit(ok?0:1);");
    QProcess p;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("NODE_PATH"), modulos);
    p.setProcessEnvironment(env);
    p.start(node, {QStringLiteral("-e"), script});
    if (!p.waitForFinished(60000))
        return QStringLiteral("node did not finish");
    return p.exitCode() == 0 ? QStringLiteral("ok") : QString::fromUtf8(p.readAllStandardOutput());
}
