// What the label issuing form's controls hold when a run starts, without the form: the layouts
// and the dispatcher read only this record.
#pragma once

#include <QDate>
#include <QString>
#include <functional>
#include <optional>

class Dataset;
class IniFile;
class Tdma;
class Tdmetq;

struct LojaEtiqueta {
    QString fantasia;  // LOJ_FANTASIA
    QString fone;      // LOJ_FONE
    QString nomeAbr;   // Loj_Nomeabr
};

// The product's stock row in the login store, as the promotion labels read it.
struct EstoqueEtiqueta {
    QDate inicioPromocao;  // EST_DTINIPROMOCAO
    QDate fimPromocao;     // EST_DTFINPROMOCAO
    QString preco1;        // PRO_PRECO1 of the row, as the field's plain text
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
    QDate hoje = QDate::currentDate();  // the workstation's date
    LojaEtiqueta lojaLogin;     // the login store, located in the store list
    LojaEtiqueta lojaCorrente;  // the store list's current row, as it stands

    // Lookups of the product being labelled, by its code; none when the product is not found.
    std::function<std::optional<QString>(const QString& codigo)> secaoDoProduto;          // SEC_DESCRICAO
    std::function<std::optional<EstoqueEtiqueta>(const QString& codigo)> estoqueNaLoja;  // the login store's row

    // The two layout lists: the check boxes enable one of them.
    bool ChbArgox = false;
    QString cbArgox;
    bool ChbZebra = false;
    QString cbZebra;
};

// The store texts of the logged session: the login store located in the store list (which
// moves its current row, as the layouts always did) and the row it stood on before.
void preencheLojas(EscolhasEtiqueta& escolhas, Tdma& dma);

// The product lookups of the logged session: the section through the product's group, and the
// stock row in the login store `loja`. A query that fails shows its message and finds nothing.
void preencheConsultas(EscolhasEtiqueta& escolhas, Tdmetq& dm, int loja);

// The saved model's payment form: ETQ_FORMA of the saved models' current row, empty when the list
// has no row or the field is null.
void preencheModelo(EscolhasEtiqueta& escolhas, const Dataset& cdsEtiq);
// The label messages, MENSAGEMETIQUETA1 and MENSAGEMETIQUETA2 of section ETQ, as the form loads
// them when it is shown.
void preencheMensagens(EscolhasEtiqueta& escolhas, const IniFile& ini);
