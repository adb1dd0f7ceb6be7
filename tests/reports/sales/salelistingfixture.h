// The database every sales-listing test runs on: sales of several stores, periods, situations
// and sale types, the runner over the general sales listing, and readers of what it printed.
#pragma once

#include "reports/listingform.h"
#include "reports/sales/fm_vend01.h"
#include "reports/sales/salecells.h"
#include "reports/sales/salelisting.h"
#include "reports/sales/salelisting_models.h"
#include "reports/engine/bandreport.h"
#include "data/dataset/dataset.h"
#include "data/modules/loginsession.h"
#include "data/dataset/sqlconnection.h"
#include "data/modules/dmp.h"
#include "reports/engine/displayformat.h"
#include "tests/app/modal.h"
#include "tests/data/schema/schematesting.h"
#include "tests/reports/engine/reporttesting.h"
#include "tests/support/printers.h"
#include "tests/support/recordingdialogs.h"

#include <QComboBox>
#include <QFile>
#include <QFileInfo>
#include <QLineEdit>
#include <QPushButton>
#include <QTableView>
#include <QTemporaryDir>
#include <QTreeWidget>
#include <gtest/gtest.h>

#include <functional>
#include <tuple>

namespace SaleListingTesting {

// One sale document with one or two items.
struct Sale {
    int numero, loja, cliente, vendedor, situacao;
    const char* tipo;
    QDate data, baixa;
    qint64 bruto, desconto;     // centavos
    int fp1, pp1, fp2, pp2;     // payment forms and plans of the two payment parts
    qint64 pp2Valor;            // centavos in the second part; the first takes the rest
    int corretor;
    const char* produto;        // the item's product
    int qtde;
};

inline const QDate kMar(2024, 3, 1);
inline const Sale kSales[] = {
    {1, 1, 10, 1, 2, "I", QDate(2024, 3, 5), QDate(2024, 3, 5), 10000, 1000, 3, 99, 0, 0, 0, 0, "P1", 2},
    {2, 1, 11, 2, 2, "E", QDate(2024, 3, 10), QDate(2024, 3, 10), 5000, 0, 3, 10, 5, 99, 2000, 5, "P1", 1},
    {3, 2, 10, 1, 2, "C", QDate(2024, 3, 15), QDate(2024, 3, 15), 3000, 500, 5, 1, 0, 0, 0, 0, "P2", 2},
    {4, 1, 12, 2, 1, "I", QDate(2024, 3, 20), QDate(), 20000, 0, 3, 1, 0, 0, 0, 0, "P1", 4},
    {5, 1, 10, 1, 3, "I", QDate(2024, 3, 8), QDate(2024, 3, 8), 7000, 0, 3, 1, 0, 0, 0, 0, "P1", 1},
    {6, 2, 11, 2, 2, "I", QDate(2024, 4, 2), QDate(2024, 4, 2), 4000, 0, 5, 1, 0, 0, 0, 0, "P1", 1},
    {7, 1, 11, 1, 2, "T", QDate(2024, 3, 12), QDate(2024, 3, 12), 1500, 0, 3, 1, 0, 0, 0, 0, "P1", 1},
    {8, 2, 12, 2, 2, "B", QDate(2024, 3, 18), QDate(2024, 3, 18), 6000, 0, 5, 1, 0, 0, 0, 0, "P2", 3},
};

inline QString money(qint64 cents)
{
    return DisplayFormat::number(Currency::fromRaw(cents * 100), QStringLiteral("###,##0.00"));
}

// part / whole x 100 as the layouts print it, "0,00" unless both are above zero (centavos).
inline QString percent(qint64 part, qint64 whole)
{
    if (part <= 0 || whole <= 0)
        return money(0);
    return DisplayFormat::number(Currency::fromRaw(part * 100) * Currency::fromUnits(100) / Currency::fromRaw(whole * 100),
                                 QStringLiteral("###,##0.00"));
}

// The plans and payment forms the plan columns and blocks name.
inline const QStringList kPlans = {"insert into planospag (plp_codigo, plp_descricao) values (1, 'UMA VEZ')",
                                   "insert into planospag (plp_codigo, plp_descricao) values (10, 'DEZ VEZES')",
                                   "insert into planospag (plp_codigo, plp_descricao) values (99, 'A VISTA')"};
inline const QStringList kPaymentForms = {"insert into formaspag (fpg_codigo, fpg_descricao) values (3, 'DINHEIRO')",
                                          "insert into formaspag (fpg_codigo, fpg_descricao) values (5, 'CARTAO DE CREDITO PARCELADO')"};
// ANTONIO's address and document, for the layouts that print them.
inline const QString kAntonioAddress = QStringLiteral(
    "update clientes set cli_endereco = 'RUA DAS FLORES', cli_numero = '12', cli_cpf_cnpj = '12345678901' where cli_codigo = 10");

inline QString date(const QDate& d)
{
    return d.isValid() ? QStringLiteral("'%1'").arg(d.toString(Qt::ISODate)) : QStringLiteral("null");
}

inline QString cents(qint64 c)
{
    return QStringLiteral("%1.%2").arg(c / 100).arg(c % 100, 2, 10, QLatin1Char('0'));
}

class SaleListingTest : public ::testing::Test {
protected:
    TestDb db{upgradedTemplate()};
    SqlConnection con{db.attachment()};
    RecordingDialogs dialogs;
    ListingRunner runner{con, SaleListing::declaration(), context()};

    static ListingContext context()
    {
        ListingContext c;
        c.loginStore = 1;
        c.loginStoreAbbrev = QStringLiteral("CENTRO");
        c.menuCode = QStringLiteral("L6.21");
        c.stores = {ListingStore{1, "LOJA CENTRO LTDA", "CENTRO FANTASIA", "CENTRO", "12345678000199", "0612345", "RUA A", "10",
                                 "60000-000", "ALDEOTA", "FORTALEZA", "CE"},
                    ListingStore{2, "LOJA AVENIDA LTDA", "AVENIDA FANTASIA", "AVENID", "98765432000188", "0698765", "AV B", "200",
                                 "60100-000", "CENTRO", "FORTALEZA", "CE"}};
        return c;
    }

    void SetUp() override
    {
        SaleListing::setUp(runner, con);
        QStringList sql = {
            "insert into situacao (sit_codigo, sit_descricao) values (1, 'PENDENTE')",
            "insert into situacao (sit_codigo, sit_descricao) values (2, 'BAIXADA')",
            "insert into situacao (sit_codigo, sit_descricao) values (3, 'CANCELADA')",
            "insert into lojas (loj_codigo, loj_nomeabr) values (1, 'CENTRO')",
            "insert into lojas (loj_codigo, loj_nomeabr) values (2, 'AVENID')",
            "update or insert into usuarios (usu_codigo, usu_apelido) values (1, 'ZENTRAVOLO') matching (usu_codigo)",
            "insert into funcionarios (fun_codigo, fun_apelido) values (1, 'ANA')",
            "insert into funcionarios (fun_codigo, fun_apelido) values (2, 'BETO')",
            "insert into prestadores (pre_codigo, pre_nome, pre_apelido, pre_comissao) values (5, 'CARLOS CORRETOR', 'CARLOS', 2)",
            "insert into municipios (mun_codigo, mun_nome) values (1, 'FORTALEZA')",
            "insert into municipios (mun_codigo, mun_nome) values (2, 'SAO PAULO')",
            "insert into gruposlojas (gpl_codigo, gpl_descricao) values (1, 'ATACADO')",
            "insert into gruposlojas (gpl_codigo, gpl_descricao) values (2, 'VAREJO')",
            "insert into grupospro (gru_codigo, gru_descricao) values (1, 'MOVEIS')",
            "insert into produtos (pro_codigo, pro_descricao, gru_codigo, cre_codigo) values ('P1', 'MESA', 1, 7)",
            "insert into produtos (pro_codigo, pro_descricao, gru_codigo, cre_codigo, pro_unidinversao, pro_pesokg) "
            "values ('P2', 'CADEIRA', 1, 8, 12, 0.5)",
            "insert into clientes (cli_codigo, cli_nome, cli_uf, mun_codigo, gpl_codigo, cli_percdescfinanceiro) "
            "values (10, 'ANTONIO', 'CE', 1, 1, 10)",
            "insert into clientes (cli_codigo, cli_nome, cli_uf, mun_codigo, gpl_codigo) values (11, 'BEATRIZ', 'SP', 2, 2)",
            "insert into clientes (cli_codigo, cli_nome, cli_uf, mun_codigo) values (12, 'CAIO', 'CE', 1)",
        };
        for (const Sale& s : kSales) {
            // Items go in while the sale is pending (settled sales refuse item changes); the
            // sale's own totals are written after them, since the item trigger recomputes them.
            sql << QStringLiteral("insert into vendas (ven_numero, sit_codigo) values (%1, 1)").arg(s.numero);
            sql << QStringLiteral("insert into itensven (ven_numero, ivd_numero, loj_codigo, pro_codigo, fun_codigo, ivd_operacao,"
                                  " ivd_qtde, ivd_preco, ivd_total, ivd_desconto, ivd_liquido) values (%1, 1, %2, '%3', %4, 'V',"
                                  " %5, %6, %7, %8, %9)")
                       .arg(s.numero).arg(s.loja).arg(QLatin1String(s.produto)).arg(s.vendedor).arg(s.qtde)
                       .arg(cents(s.bruto / s.qtde), cents(s.bruto), cents(s.desconto), cents(s.bruto - s.desconto));
            const qint64 liquido = s.bruto - s.desconto;
            sql << QStringLiteral("update or insert into vendas (ven_numero, loj_codigo, cli_codigo, fun_codigo, sit_codigo, usu_codigo,"
                                  " ven_tipo, ven_data, ven_databaixa, ven_datacanc, ven_totalbruto, ven_totaldesc,"
                                  " ven_totalliquido, ven_percdesc, ven_quant, fp1_codigo, pp1_codigo, ven_totalpp1,"
                                  " fp2_codigo, pp2_codigo, ven_totalpp2, pre_codigo, ven_valorent, ven_valormon)"
                                  " values (%1, %2, %3, %4, %5, 1, '%6', %7, %8, %9, %10, %11, %12, %13, %14, %15, %16, %17,"
                                  " %18, %19, %20, %21, 0, 0) matching (ven_numero)")
                       .arg(s.numero).arg(s.loja).arg(s.cliente).arg(s.vendedor).arg(s.situacao)
                       .arg(QLatin1String(s.tipo), date(s.data), date(s.baixa),
                            s.situacao == 3 ? date(s.baixa.addDays(1)) : QStringLiteral("null"), cents(s.bruto),
                            cents(s.desconto), cents(liquido), cents(s.bruto ? s.desconto * 10000 / s.bruto : 0))
                       .arg(s.qtde).arg(s.fp1).arg(s.pp1).arg(cents(liquido - s.pp2Valor))
                       .arg(s.fp2 ? QString::number(s.fp2) : QStringLiteral("null"))
                       .arg(s.pp2 ? QString::number(s.pp2) : QStringLiteral("null"))
                       .arg(cents(s.pp2Valor))
                       .arg(s.corretor ? QString::number(s.corretor) : QStringLiteral("null"));
        }
        // Exits and invoices: exit 37 and invoice 37 count; a return exit and an exit of a
        // purchase operation code do not.
        const char* exit = "insert into saidas_apoio (sda_numero, loj_codigo, cli_codigo, fun_codigo, sit_codigo, usu_codigo,"
                           " sda_data, sda_databaixa, sda_total, sda_desconto, sda_liquido, sda_percdesc, sda_quantidade,"
                           " sda_tipomov, naf_cfop) values (%1, 1, 10, 1, 2, 1, '2024-03-06', '2024-03-06', 80, 0, 80, 0, 1, '%2', %3)";
        sql << QString::fromLatin1(exit).arg(37).arg(QStringLiteral("1")).arg(5102)
            << QString::fromLatin1(exit).arg(38).arg(QStringLiteral("2")).arg(5102)
            << QString::fromLatin1(exit).arg(39).arg(QStringLiteral("1")).arg(1102);
        sql << QStringLiteral("insert into notasfiscais (ntf_numero, loj_codigo, cli_codigo, fun_codigo, sit_codigo, usu_codigo,"
                              " ntf_data, ntf_databaixa, ntf_total, ntf_totaldesc, ntf_liquido, ntf_percdesc, ntf_quantidade,"
                              " naf_cfop) values (37, 2, 11, 2, 2, 1, '2024-03-07', '2024-03-07', 120, 20, 100, 16.67, 1, 5102)");
        sql << QStringLiteral("insert into itens_sda (sda_numero, isa_numero, pro_codigo, isa_qtde, isa_preco, isa_total,"
                              " isa_desconto, isa_liquido) values (37, 1, 'P1', 1, 80, 80, 0, 80)");
        sql << QStringLiteral("insert into itensntf (ntf_numero, inf_numero, pro_codigo, inf_qtde, inf_preco, inf_total,"
                              " inf_valordesc, inf_liquido) values (37, 1, 'P1', 2, 60, 120, 20, 100)");
        exec(db.attachment(), sql);
    }

    // The form's start values for March 2024, all stores, settlement dates.
    FilterValues march(int model) const
    {
        SaleListing::StartValues start;
        start.serverDate = kMar;
        start.loginStore = 1;
        start.storeParam103 = QStringLiteral("S");
        FilterValues v = SaleListing::startValues(start);
        v.set(QStringLiteral("edtDe"), kMar);
        v.set(QStringLiteral("edtAte"), QDate(2024, 3, 31));
        v.set(QStringLiteral("edtCodigoLoj"), QString());
        v.set(QStringLiteral("edtCodigoSit"), QString());
        v.set(QStringLiteral("cbModelo"), model);
        return v;
    }

    ListingOutcome run(int model, const FilterValues& values)
    {
        ListingRequest r;
        r.model = model;
        r.values = values;
        r.output = ListingOutput::Pages;
        return runner.run(r);
    }

    // The sales the default filters take in March: settled or pending by settlement date,
    // sale types I, E, C, S, P.
    static bool defaultMarch(const Sale& s)
    {
        const QString t = QLatin1String(s.tipo);
        return s.baixa.isValid() && s.baixa >= kMar && s.baixa <= QDate(2024, 3, 31) && s.situacao <= 2
               && QStringList{"I", "E", "C", "S", "P"}.contains(t);
    }

    static QList<int> numbers(const std::function<bool(const Sale&)>& keep)
    {
        QList<int> out;
        for (const Sale& s : kSales)
            if (keep(s))
                out << s.numero;
        return out;
    }

    static qint64 sum(const std::function<bool(const Sale&)>& keep, qint64 Sale::*field)
    {
        qint64 total = 0;
        for (const Sale& s : kSales)
            if (keep(s))
                total += s.*field;
        return total;
    }
};

// Runs `model` of `runner` to pages with `values` and the settings over them.
inline ListingOutcome pagesOf(ListingRunner& runner, FilterValues values, int model,
                              const QList<std::pair<const char*, QVariant>>& set = {})
{
    values.set(runner.declaration().modelControl, model);
    for (const auto& [control, value] : set)
        values.set(QString::fromLatin1(control), value);
    ListingRequest r;
    r.model = model;
    r.values = values;
    r.output = ListingOutput::Pages;
    return runner.run(r);
}

// The first column of each detail row: the documents listed, in order.
inline QList<int> listedNumbers(const QList<RenderedPage>& pages)
{
    QList<int> out;
    for (const QString& row : textsOf(pages, QStringLiteral("QRBand3")))
        out << row.section(QLatin1Char('|'), 0, 0).toInt();
    return out;
}

// The bands of the pages in print order, the frame's own (header, column captions, page
// footer) left out.
inline QStringList bodyBands(const QList<RenderedPage>& pages)
{
    QStringList out;
    for (const RenderedPage& p : pages)
        for (const QString& name : p.bandNames())
            if (name != u"QRBand1" && name != u"QRBand2" && name != u"QRBand5")
                out << name;
    return out;
}

// A layout of the sales listing over rows a test made.
inline std::unique_ptr<BandReport> layoutReport(const char* layout, ReportDataSource& rows)
{
    return buildListingReport(SaleListing::saleModelLayout(QString::fromLatin1(layout)), rows, ListingHandOver(),
                              ListingHeaderLines());
}

// The summary band's texts, whatever the layout calls it.
inline QString summary(const QList<RenderedPage>& pages)
{
    return (textsOf(pages, QStringLiteral("QRBand4")) + textsOf(pages, QStringLiteral("Rodape"))).join(QLatin1Char('|'));
}

// The store, title and period lines: the first band of the first page.
inline QString headerLines(const QList<RenderedPage>& pages)
{
    return pages.isEmpty() || pages[0].bands.isEmpty() ? QString() : pages[0].bands[0].texts().join(QLatin1Char('|'));
}

}  // namespace SaleListingTesting

using namespace SaleListingTesting;
