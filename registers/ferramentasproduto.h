// The product register's tools that reach past the product's own record: the duplication of a
// product, the move of one product's physical stock balance to another, the serial and chassis
// searches and situations, the scanned codes' link, and the photo's files. Without windows:
// questions and messages go through the dialog service, so tests answer them.
#pragma once

#include "registers/operacoesproduto.h"

#include <QDate>
#include <QImage>
#include <QString>
#include <optional>

class Dataset;
class SearchFilter;

// The serial and chassis pages' search as the user set it.
struct FiltroSeriais {
    QString produto;
    QString situacao = QStringLiteral("TODOS");  // "PENDENTE", "VENDIDO" or "TODOS"
    bool usaData = false;
    QDate inicio, fim;
    bool livre = false;      // USU_LIVRE "S": any store; otherwise the login store only
    int lojaLogin = 0;
    QString lojaDigitada;    // empty: every store (a free user only)
    QString serial;          // the serial page's number (empty: any)
};
// The structured condition the serial search takes; values are bound, never statement text.
// A store box that is not a whole number throws UserError.
SearchFilter filtroSeriais(const FiltroSeriais& f);
// Newest purchase first.
QString ordemSeriais();

// The photo's file: <pasta>/PRODUTOS/<codigo>.<extensao>. A code that could leave that folder
// (a separator, "..", a control character) or an empty one gives none.
std::optional<QString> arquivoFotoProduto(const QString& pasta, const QString& codigo, const QString& extensao);

// A quantity typed in the Brazilian form ("1.234,5"); none when the text is not such a number.
std::optional<Currency> quantidadeDigitada(const QString& texto);

class FerramentasProduto {
public:
    FerramentasProduto(Tdmpr& dm, SqlConnection& con, SessaoProduto sessao);

    // Asks origin, destination and store, confirms and moves the physical balance in one
    // transaction; true when it moved.
    bool transfereSaldoFisico();

    // A new product from the one shown (its store row of `loja`): new code from `gerador` under
    // the store's code mode, barcode, colour and reference asked, the product recorded and the
    // source store row's prices, limits and tax codes written into every store row of the new
    // product, all in one transaction. True with the new product shown.
    bool duplica(qint64 gerador, int loja);
    // The code duplication proposes: mode "1" seven digits and their EAN-8 digit, "2" "689", nine
    // digits and the EAN-13 digit, other modes none. Throws UserError when the value is too wide.
    static QString codigoDuplicado(const QString& modo, qint64 valor);

    // Serial situations: "P" pending, "V" sold. `vendido` asks to make it sold. Refused with the
    // product's wording (serial or chassis) unless the serial is in the other situation.
    bool mudaSituacaoSerial(const QString& numero, const QString& situacaoAtual, bool vendido);

    // Scanned codes: the lookup of a typed code (says why it cannot be linked), the link of a
    // code to the product shown and its unlink. Link and unlink reopen the product.
    struct Scann { bool ok = false; QString codigo, descricao; };
    Scann consultaScann(const QString& codigo);
    bool ligaScann(const QString& codigo);
    bool desligaScann(const QString& codigo);

    // The photo from a JPEG file into PRO_FOTO, recorded at once; false (with "Impossível ler o
    // arquivo!") when the file is not a picture or the record fails.
    bool gravaFotoNoBanco(const QString& arquivo);
    QImage fotoDoBanco();
    // The picture saved under the document folder; "BMP" as it is, "JPG"/"JPEG" at quality 50.
    // A null picture or a code unfit for a file name writes nothing and says so.
    bool salvaFoto(const QImage& imagem, const QString& pasta, const QString& extensao);

    // The stock of one grid row (a row of the grid-stock list) as typed; a text that is not a
    // number is said and nothing is written.
    bool gravaQuantidadeGrade(const Dataset& linha, const QString& texto);

private:
    bool executa(const QString& sql, const std::function<void(Statement&)>& liga, QString* erro);
    bool existeProduto(const QString& codigo);
    bool copiaEstoqueDuplicado(const QString& origem, int loja, const QString& destino);

    Tdmpr& m_dm;
    SqlConnection& m_con;
    SessaoProduto m_sessao;
};
