// The product's editable lists (kit items, aggregated and similar products, parts, production
// inputs and consumption, suppliers, batches, grid items) as one table of declarations served by
// one editor: add with defaults, change, delete with its question, undo, and record with the
// list's own check and the "one more" question. Without windows: the form puts the buttons.
#pragma once

#include <QList>
#include <QPair>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <functional>

class Dataset;
class SqlConnection;
class Tdmpr;

struct SateliteProduto {
    QString stem;        // the nested dataset of the product
    QStringList campos;  // its entry boxes, in order
    QString pagina;      // caption of its page
    QString sufixo;      // of its buttons (btnAdicionarK, ...)
    // Defaults of a new row; the values ":produto" and ":loja" are the product's code and the login store.
    QList<QPair<QString, QVariant>> padroes;
    QString focoInclusao;
    QString focoAlteracao;        // empty: no Change button
    QString travadoNaAlteracao;   // the key field disabled while changing
    QString perguntaExclusao;
    QString sucessoExclusao;
    QString perguntaMais;
    bool perguntaSempre = false;  // asks for one more even after a change
    // Refusals: of the Add (by the product) and of the Record (by the row); empty text: none.
    std::function<QString(const Dataset& prod)> recusaInclusao;
    std::function<QString(const Dataset& prod, const Dataset& linha, SqlConnection& con)> recusaGravacao;
    QString focoRecusa;
};
const QList<SateliteProduto>& satelitesProduto();
const SateliteProduto* sateliteProduto(const QString& stem);

class EditorSatelites {
public:
    EditorSatelites(Tdmpr& dm, SqlConnection& con, int lojaLogin);

    Dataset& dados(const SateliteProduto& s);
    bool adiciona(const SateliteProduto& s);
    bool altera(const SateliteProduto& s);
    bool exclui(const SateliteProduto& s);
    void desfaz(const SateliteProduto& s);
    enum class Gravacao { Recusada, Falhou, Gravada, MaisUm };
    // `inclusao`: the edit began as an Add.
    Gravacao grava(const SateliteProduto& s, bool inclusao);
    QString campoFoco;  // where the last step wants the focus

private:
    bool aplica();
    Tdmpr& m_dm;
    SqlConnection& m_con;
    int m_loja;
};
