// What the label issuing form's controls hold when a run starts, without the form: the layouts
// and the dispatcher read only this record.
#pragma once

#include <QDate>
#include <QString>

class Tdma;

struct LojaEtiqueta {
    QString fantasia;  // LOJ_FANTASIA
    QString fone;      // LOJ_FONE
    QString nomeAbr;   // Loj_Nomeabr
};

struct EscolhasEtiqueta {
    QString edtDll = QStringLiteral("etqZPLII");  // printer language, as the combo's text
    int edtDllIndex = 3;
    QString edtPorta;
    int edtPlanoPagamento = -1;                   // item index; -1 when no plan was chosen
    QString edtFormaPagamento = QStringLiteral("BOLETO");
    int edtFormaPagamentoIndex = 0;
    QString edtBarras = QStringLiteral("SIM");
    QString edtInfoAdic;
    QString edtDataFab = QStringLiteral("  /  /    ");
    QString edtDataVal = QStringLiteral("  /  /    ");
    QString mensagem1;  // MENSAGEMETIQUETA1 of [ETQ]
    QString mensagem2;  // MENSAGEMETIQUETA2 of [ETQ]
    QString etqForma;   // ETQ_FORMA of the saved model chosen
    QDate dataServidor;
    LojaEtiqueta lojaLogin;     // the login store, located in the store list
    LojaEtiqueta lojaCorrente;  // the store list's current row, as it stands

    // The two layout lists: the check boxes enable one of them.
    bool ChbArgox = false;
    QString cbArgox;
    bool ChbZebra = false;
    QString cbZebra;
};

// The store texts of the logged session: the login store located in the store list (which
// moves its current row, as the layouts always did) and the row it stood on before.
void preencheLojas(EscolhasEtiqueta& escolhas, Tdma& dma);
