// Label items and runs for the layout tests: rows of cdsEtiqProd from a short table, and a run
// of one layout on the recording printer.
#pragma once

#include "core/currency.h"
#include "labels/escolhasetiqueta.h"

#include <QDate>
#include <QString>
#include <QStringList>
#include <memory>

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
};

std::unique_ptr<Dataset> itensEtiqueta(std::initializer_list<ItemEtiqueta> itens);

// The form's choices the tests start from: plan 2, barcodes on, store texts, a server date.
EscolhasEtiqueta escolhasPadrao(int linguagem = 1);

// The recorded calls of one layout's run in a language (1 PPLA .. 4 EPL2).
QStringList rodaLayout(const QString& nome, const EscolhasEtiqueta& escolhas, Dataset& itens);
