// The product searches with prices and stock: the price and volume search (TfPesquisas3) and the
// cost and margin search (TfPesquisas5). Their columns are declarations; columns the user has no
// right to see are left out of the statement. Every typed value is bound.
#pragma once

#include "data/search/searchstatement.h"

#include <functional>

// What the product searches read of the logged session.
struct ProductSearchUser {
    int loginStore = 0;
    int stockStore = 0;               // whose stock rows the price search lists
    bool stockStoreIsLogin = true;    // Loj_codigo_estoque not set
    bool gradeMode = false;           // the login store's parameter 224 is "S"
    QVariant segment;                 // USU_SEGMENTO
    std::function<bool(int)> hasRight;
};

// --- price and volume search ---

// "Buscar por", "Situação" and "Volumes" as the window lists them.
const QStringList& priceSearchItems();
const QStringList& priceSituationItems();
const QStringList& priceVolumeItems();

struct PriceSearchRequest {
    QString buscarPor;      // text of "Buscar por"
    SearchMode mode = SearchMode::Anywhere;
    QString situacao = QStringLiteral("ATIVO");
    QString volumes = QStringLiteral("TODOS");
    QString text;
};

// The result columns (grade mode changes colour, size, grade stock and grade code).
QList<SearchColumn> priceSearchColumns(bool gradeMode, bool fiscalDescription);
SearchStatement priceSearchStatement(const PriceSearchRequest& request, const ProductSearchUser& user);
// Locate by code (F12): model "1" to "5"; a code that must be a number and is not is refused.
SearchStatement priceLocateStatement(const QString& model, const QString& code, const QString& volumes,
                                     const ProductSearchUser& user);
// The per-store volumes of one product. A user who is not free sees the provision of another
// store only when that store's parameter 406 lets them; otherwise the value stays in the database.
SearchStatement storeVolumesStatement(const QString& product, int loginStore, bool freeUser);

// --- cost and margin search ---

const QStringList& costSearchItems();
const QStringList& costSituationItems();
const QStringList& costStockItems();

struct CostSearchRequest {
    QString buscarPor = QStringLiteral("DESCRIÇÃO");
    QString situacao = QStringLiteral("ATIVOS");
    QString estoque = QStringLiteral("TODOS");
    QString text;
};

QList<SearchColumn> costSearchColumns(bool fiscalDescription);
SearchStatement costSearchStatement(const CostSearchRequest& request, const ProductSearchUser& user);
// Locate by code (F8): product codes containing the text in the login store.
SearchStatement costLocateStatement(const QString& code, const ProductSearchUser& user);
