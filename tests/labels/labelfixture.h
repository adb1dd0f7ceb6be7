// Label items and runs for the layout tests: rows of cdsEtiqProd from a short table, and a run
// of one layout on the recording printer.
#pragma once

#include "core/currency.h"
#include "labels/escolhasetiqueta.h"
#include "labels/printer/viruetq.h"
#include "platform/rawprinter.h"

#include <QDate>
#include <QString>
#include <QStringList>
#include <memory>
#include <optional>

class Dataset;

struct ItemEtiqueta {
    QString codigo = QStringLiteral("7891234567895");
    QString descricao = QStringLiteral("CAMISA POLO MANGA CURTA ALGODÃO PIMA AZUL-MARINHO TAMANHO GG EXTRA LONGA");
    int qtde = 1;
    // PRO_PRECO1..5 in cents
    qint64 precos[5] = {12000, 13550, 9990, 15000, 11000};
    int parcelas[4] = {10, 3, 0, 2};  // PRO_QTDEPARC, PRO_QTDEPARC2..4
    QString codigoBarras = QStringLiteral("7891234567895");
    QString ref = QStringLiteral("REF-001");
    int etiq = 2;
    int volumes = 2;
    bool volumesNulo = false;
    // Left null unless given: the fields only some layouts read.
    qint64 descPreco[2] = {0, 0};  // PRO_DESCPRECO1, 2 in hundredths of a percent
    QString precoEscalonado;       // PRO_PRECOESCALONADO
    int qtdFin1 = 0;               // EST_QTDFIN1
    QString unidade;               // PRO_UNIDADE
    QString rotatividade;          // PRO_ROTATIVIDADE
    QString endereco;              // PRO_ENDERECO
    int creCodigo = 0;             // CRE_CODIGO
};

std::unique_ptr<Dataset> itensEtiqueta(const QList<ItemEtiqueta>& itens);

// The form's choices the tests start from: plan 2, barcodes on, store texts, a server date.
EscolhasEtiqueta escolhasPadrao(int linguagem = 1);

// The recorded calls of one layout's run in a language (1 PPLA .. 4 EPL2).
QStringList rodaLayout(const QString& nome, const EscolhasEtiqueta& escolhas, Dataset& itens);

// Whether the lines follow each other in this order in the calls, others between.
bool containsInOrder(const QStringList& calls, const QStringList& expected);

// A component whose ports, one per setup, all write into one record.
struct ForwardingPort : RawPrinterPort {
    explicit ForwardingPort(RecordingPrinterPort* p) : target(p) {}
    void send(const QByteArray& b) override { target->send(b); }
    RecordingPrinterPort* target;
};
struct Componente {
    RecordingPrinterPort gravado;
    QStringList portas;
    TVIRuETQ etq{[this](const QString& porta) {
        portas << porta;
        return std::make_unique<ForwardingPort>(&gravado);
    }};
    QByteArray bytes() const { return gravado.bytes(); }
};

// Each ZPL II label drawn by zpl-renderer-js (under $DZ_NPM_LABELS) on a 100 x 50 mm label and
// read back by zbarimg: one text per label, its symbols one per line ("EAN-13:789..."). None, with
// the reason, when node, zbarimg or the renderer is missing.
std::optional<QStringList> decodificaZpl(const QList<QByteArray>& etiquetas, QString* motivo);
