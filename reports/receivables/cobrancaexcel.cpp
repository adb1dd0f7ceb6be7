#include "reports/receivables/cobrancaexcel.h"

#include "core/formatting.h"
#include "core/texts.h"
#include "data/dataset/dataset.h"
#include "finance/jurosatraso.h"
#include "reports/engine/xlsxexport.h"

#include <QDir>

QString nomeArquivoCobranca(const QDateTime& agora)
{
    return QStringLiteral("COBRANCA_") + RetiraMascara(agora.date().toString(QStringLiteral("dd/MM/yyyy")))
           + QLatin1Char('_') + RetiraMascara(agora.time().toString(QStringLiteral("hh:mm:ss")))
           + QStringLiteral(".xlsx");
}

QString exportaCobranca(Dataset& titulos, const QString& pasta, Currency taxaMensal, const QDate& dataServidor,
                        const QDateTime& agora)
{
    QList<QStringList> linhas{{QStringLiteral("CODIGO"), QStringLiteral("CPF"), QStringLiteral("NOME"),
                               QStringLiteral("FANTASIA"), QStringLiteral("DT.NASCIMENTO"), QStringLiteral("CONTATO"),
                               QStringLiteral("ENDERECO"), QStringLiteral("NUMERO"), QStringLiteral("COMPLEMENTO"),
                               QStringLiteral("BAIRRO"), QStringLiteral("CIDADE"), QStringLiteral("PAI"),
                               QStringLiteral("MAE"), QStringLiteral("CONJUGE"), QStringLiteral("VALOR"),
                               QStringLiteral("VALOR COM JUROS"), QStringLiteral("DT.VENCIMENTO")}};
    const auto texto = [&](const char* campo) { return titulos.fieldByName(QString::fromLatin1(campo)).asString(); };
    const auto data = [&](const char* campo) {
        const QDate d = titulos.fieldByName(QString::fromLatin1(campo)).asDate();
        return d.isValid() ? d.toString(QStringLiteral("dd/MM/yyyy")) : QString();
    };
    for (titulos.first(); !titulos.eof(); titulos.next()) {
        const Currency valor = titulos.fieldByName(QStringLiteral("REC_VALOR")).asCurrency();
        const QDate vencimento = titulos.fieldByName(QStringLiteral("REC_DATAVENC")).asDate();
        // No fine and no discount here: the value with interest only.
        Currency juros;
        if (vencimento.isValid() && vencimento < dataServidor)
            juros = jurosDiasAtraso(valor, taxaMensal, int(vencimento.daysTo(agora.date())),
                                    ArredondamentoJuros::QuatroCasasPar);
        linhas.append({texto("CLI_CODIGO"), QLatin1Char(' ') + texto("CLI_CPF_CNPJ"), texto("CLI_NOME"),
                       texto("CLI_FANTASIA"), data("CLI_DATANASC"), texto("CLI_CELULAR"), texto("CLI_ENDERECO"),
                       texto("CLI_NUMERO"), texto("CLI_COMPL_ENDERECO"), texto("CLI_BAIRRO"), texto("MUN_NOME"),
                       texto("CLI_PAI"), texto("CLI_MAE"), texto("COJ_NOME"), FormataValor(valor),
                       FormataValor(valor + juros), data("REC_DATAVENC")});
    }
    const QString caminho = QDir(pasta).filePath(nomeArquivoCobranca(agora));
    writeXlsxTextTable(caminho, linhas);
    return caminho;
}
