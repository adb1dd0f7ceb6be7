// The pages of every model of the general sales listing, with long names and addresses, read
// back from the PDF with pdftotext -bbox: no two words overlap, and dates, hours and
// document numbers print whole.
#include "tests/reports/sales/salelistingfixture.h"

#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>

namespace {

struct Word {
    QRectF box;
    QString text;
};

// The words of each page of a PDF, or nothing when pdftotext is missing.
QList<QList<Word>> pdfWords(const QString& path)
{
    QList<QList<Word>> pages;
    if (QStandardPaths::findExecutable(QStringLiteral("pdftotext")).isEmpty())
        return pages;
    QProcess p;
    p.start(QStringLiteral("pdftotext"), {QStringLiteral("-bbox"), path, QStringLiteral("-")});
    p.waitForFinished();
    static const QRegularExpression word(QStringLiteral(
        "<page |<word xMin=\"([0-9.]+)\" yMin=\"([0-9.]+)\" xMax=\"([0-9.]+)\" yMax=\"([0-9.]+)\">([^<]*)</word>"));
    for (const QRegularExpressionMatch& m : word.globalMatch(QString::fromUtf8(p.readAllStandardOutput()))) {
        if (m.captured(1).isEmpty()) {
            pages.append(QList<Word>());
            continue;
        }
        const QPointF from(m.captured(1).toDouble(), m.captured(2).toDouble());
        const QPointF to(m.captured(3).toDouble(), m.captured(4).toDouble());
        if (!pages.isEmpty())
            pages.last().append(Word{QRectF(from, to), m.captured(5)});
    }
    return pages;
}

// "a / b" for each pair of words whose boxes overlap by more than a hair (points).
QStringList overlaps(const QList<QList<Word>>& pages)
{
    QStringList out;
    for (const QList<Word>& words : pages)
        for (qsizetype i = 0; i < words.size(); ++i)
            for (qsizetype j = i + 1; j < words.size(); ++j) {
                const QRectF both = words[i].box.intersected(words[j].box);
                if (both.width() > 0.3 && both.height() > 0.3)
                    out << words[i].text + QStringLiteral(" / ") + words[j].text;
            }
    return out;
}

}  // namespace

TEST_F(SaleListingTest, NoTwoTextsOfAnyModelOverlap)
{
    exec(db.attachment(),
         QStringList{"update clientes set cli_nome = 'ANTONIO CARLOS DE ALBUQUERQUE MARANHAO FILHO NETO',"
                     " cli_endereco = 'RUA PROFESSOR DOUTOR JOAQUIM DE OLIVEIRA BASTOS SOBRINHO', cli_numero = '12345',"
                     " cli_bairro = 'JARDIM DAS FLORES DO NORTE', cli_cpf_cnpj = '12345678000199' where cli_codigo = 10",
                     "update prestadores set pre_nome = 'CARLOS CORRETOR DE IMOVEIS E NEGOCIOS', pre_apelido = 'CARLOSCORRETOR'",
                     "update funcionarios set fun_apelido = 'ANA MARIA JULIA' where fun_codigo = 1",
                     "update saidas_apoio set sda_hora = '14:35:10'"});
    QTemporaryDir dir;
    bool read = false;
    for (int source = 0; source < 2; ++source)
        for (int model = 1; model <= 28; ++model) {
            SCOPED_TRACE(QStringLiteral("model %1 source %2").arg(model).arg(source).toStdString());
            dialogs.clear();
            for (int i = 0; i < 4; ++i)
                dialogs.answer(6);
            ListingRequest r;
            r.model = model;
            r.values = march(model);
            r.values.set(QStringLiteral("cbSistema"), source);
            r.output = ListingOutput::Pdf;
            r.path = dir.filePath(QStringLiteral("m%1_%2.pdf").arg(model).arg(source));
            if (!runner.run(r).message.isEmpty())
                continue;
            const QList<QList<Word>> pages = pdfWords(r.path);
            read = read || !pages.isEmpty();
            EXPECT_EQ(overlaps(pages), QStringList());
            if (model != 2 || pages.isEmpty())
                continue;
            // The synthetic listing: whole dates and hours; under PDV the exit's hour and its
            // net as the payment value.
            QStringList words;
            for (const Word& w : pages.first())
                words << w.text;
            EXPECT_TRUE(words.contains(QStringLiteral("06/03/2024")) || words.contains(QStringLiteral("05/03/2024")));
            if (source == 1) {
                EXPECT_TRUE(words.contains(QStringLiteral("14:35:10"))) << words.join(u' ').toStdString();
                EXPECT_GE(words.count(QStringLiteral("80,00")), 3) << words.join(u' ').toStdString();   // gross, net, payment
            }
        }
    if (!read)
        GTEST_SKIP() << "pdftotext is missing";
}
