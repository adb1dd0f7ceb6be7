#include "reports/fiscal/r_apoi39.h"

namespace FiscalListings {

ListingLayout apoi39Layout(const QString& title)
{
    auto col = [](const char* caption, const char* field, qreal width, Qt::Alignment align = Qt::AlignLeft, bool total = false) {
        return LayoutColumn{QString::fromUtf8(caption), QString::fromUtf8(field), width, align, CellKind::Field, total};
    };
    ListingLayout l;
    l.name = QStringLiteral("TfR_Apoi39");
    l.title = title;
    l.columns = {col("CÓDIGO", "CLI_CODIGO", 12, Qt::AlignRight), col("CLIENTE", "CLI_NOME", 42),
                 col("DT. LANÇ", "DATA", 16),                   col("NUM.DOC", "NUMDOC", 16),
                 col("CÓD", "CODIGO1", 7, Qt::AlignRight),      col("FORMA PAGAMENTO", "DESCRICAO1", 26),
                 col("CÓD", "CODIGO2", 7, Qt::AlignRight),      col("PLANO PAGAMENTO", "DESCRICAO2", 26),
                 col("VALOR", "FIN_VALOR", 18, Qt::AlignRight, true), col("LOJA", "LOJ_CODIGO", 8, Qt::AlignRight)};
    l.totalsCaption = QStringLiteral("TOTAL:");
    return l;
}

}  // namespace FiscalListings
