// A detail table of a register edited on a page of its own (a store's fiscal terminals, factors,
// closed periods…): the declared detail's editors, its grid, the buttons Adicionar, Alterar,
// Excluir, Desfazer and Gravar, and a state panel. Rows are applied through the master's
// provider in the program-wide transaction; a failed apply discards the page's pending changes.
#pragma once

#include <QColor>
#include <QHash>
#include <QList>
#include <QStringList>
#include <QWidget>
#include <functional>
#include <optional>

class Dataset;
class DatasetGrid;
class FieldBinder;
class QLabel;
class QPushButton;
class SqlConnection;
struct DetailDeclaration;

// What one page says beyond its detail's declaration.
struct PaginaDetalheDeclaracao {
    QString estadoCriacao;   // the state panel at creation
    QString estadoDepois;    // the state panel after Gravar or Desfazer
    QString perguntaNova;    // asked after a new row was saved; Sim adds another
    QString primeiroCampo;   // focused by Adicionar
    QString campoAlterar;    // focused by Alterar (empty: the first one)
    QString campoFixo;       // a typed key: read-only while its row is changed
    QString ultimoCampo;     // Enter here runs Gravar while editing
    bool alterarExigeLinha = false;  // Alterar needs a row of the page (else only the master shown)
    // A row the database refused stays as typed, in editing, for the user to correct or undo
    // (otherwise the page's pending changes are discarded).
    bool mantemRecusada = false;
    QString perguntaExcluir;   // one question before a deletion (empty: "Exclui ?" and "Confirma ?")
    QString mensagemExcluido;  // said after a deletion reached the database
    QString segundaPerguntaExcluir = QStringLiteral("Confirma ?");
    QStringList textosBotoes;  // Adicionar, Alterar, Excluir, Desfazer, Gravar; none: the register's
    QColor corGrade = QColor(186, 220, 220);  // even rows of the grid
    QList<QPair<QString, QString>> colunasGrade;  // (field, title); none: every field
    QString estadoInclusao = QStringLiteral("Inclusão");   // while a new row is typed
    QString estadoAlteracao = QStringLiteral("Alteração");  // while a row is changed
};

class PaginaDetalhe : public QWidget {
    Q_OBJECT
public:
    PaginaDetalhe(const DetailDeclaration& detalhe, PaginaDetalheDeclaracao pagina, Dataset& mestre, Dataset& cds,
                  SqlConnection& con, QWidget* parent = nullptr);

    Dataset& cds() { return m_cds; }
    bool editando() const { return m_editando; }
    QWidget* editor(const QString& campo) const;
    DatasetGrid* grade() const { return m_grade; }
    QString estado() const;
    // Enables the buttons (the owner turns them off while another page edits).
    void habilitaBotoes(bool on);

    void btnAdicionarClick();
    void btnAlterarClick();
    void btnExcluirClick();
    void btnDesfazerClick();
    void btnGravarClick();
    void pesquisaCampo(const QString& kind, const QString& campo);

    // After a row was saved, in place of the new-row question (`nova`: it was added).
    std::function<void(bool nova)> depoisDeGravar;
    // The values of a new row, right after it was appended.
    std::function<void(Dataset&)> aoIncluir;
    // The search window of a kind behind a code's "..." button: the chosen code.
    std::function<std::optional<QString>(const QString& kind)> pesquisa;
    // A check of the row before it is posted (after the required fields); false keeps it in editing.
    std::function<bool(Dataset&)> podeGravar;

signals:
    void estadoMudou(bool editando);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void mudaEstado(bool editando, const QString& texto);
    bool grava(bool manter = false);
    PaginaDetalheDeclaracao m_pagina;
    Dataset& m_mestre;
    Dataset& m_cds;
    SqlConnection& m_con;
    FieldBinder* m_binder = nullptr;
    DatasetGrid* m_grade = nullptr;
    QLabel* m_estado = nullptr;
    QPushButton* m_desfazer = nullptr;
    QPushButton* m_gravar = nullptr;
    QList<QPushButton*> m_botoes;
    QHash<QString, QWidget*> m_editores;
    bool m_editando = false;
    bool m_novaRecusada = false;  // the row being corrected was a new one the database refused
};
