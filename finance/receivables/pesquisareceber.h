// Finding titles in the receivables form: the period search with its filters, the search by key,
// the row colours, the selected totals and the batch gathered for the batch settlement. Each
// builds its condition from fixed fragments with the typed values bound; nothing here needs the window.
#pragma once

#include "core/currency.h"
#include "data/modules/dmp.h"

#include <QColor>
#include <QDate>
#include <QList>
#include <QString>
#include <optional>

class Dataset;

// The boxes of the period search as the user left them.
struct PeriodoReceber {
    enum TipoData { Lancamento, Vencimento, Pagamento, TodasDatas };
    enum Situacao { Aberto, Liquidado, Cancelado, Vencidos, TodasSituacoes };
    TipoData tipoData = TodasDatas;
    QDate de, ate;
    Situacao situacao = Aberto;
    QString usuLivre;    // the logged user's USU_LIVRE: "N" or empty keeps the logged store
    int lojaLogada = 0;
    QString loja, forma, cliente, destino, contaBanco;  // as typed; empty puts no condition
    QDate dataServidor;  // "Vencidos" counts from the server's date
};

// A condition ready for Tdmp::PesquisasReceber, or the message of a refused text (nothing runs).
struct ConsultaReceber {
    SearchFilter filtro;
    QString ordem;  // " ORDER BY ..." picked from program text; empty for none
    QString erro;
    std::optional<int> numeroTitulo;  // key 1: the title to load instead of a search
    bool valida() const { return erro.isEmpty(); }
};

ConsultaReceber consultaPeriodo(const PeriodoReceber& p);

// The search keys of F12 (1 to 18): label, column, whether the text must be a whole number and
// whether it is looked for anywhere in the column.
struct ChaveReceber {
    int chave;
    QString rotulo;
    QString coluna;
    bool numero;
    bool contem;
};
const QList<ChaveReceber>& chavesReceber();
// The first prompt's text: the header, a rule and one dotted line per key.
QString textoChavesReceber();
// An unknown key gives an empty, valid query with no condition and no title: nothing to do.
ConsultaReceber consultaChave(int chave, const QString& texto);
bool consultaVazia(const ConsultaReceber& c);

// The font colour of a result row; invalid when the grid's default stays.
QColor corTitulo(const QString& situacao, const QDate& vencimento, const QDate& dataServidor);

struct TotaisReceber {
    Currency bruto, desconto, liquido;
};
// Sums REC_VALOR, REC_VALORDESC and REC_VALORPAGO over the given rows (1-based record numbers)
// of the result; the current row stays current.
TotaisReceber totalSelecionado(Dataset& resultado, const QList<int>& linhas);

// Appends to the batch every given row of the result in state A not yet in it; the number of
// rows added. The current result row stays current.
int enviaParaLote(Dataset& resultado, const QList<int>& linhas, Dataset& lote);
