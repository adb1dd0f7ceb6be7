// The sales form: the DAV header with its five layouts, the items, the close-out and the side
// tabs. Its rules are the header controller's (sales/servicovendas.h); the handlers hand it what
// the widgets hold and move the focus where it says.
#pragma once

#include "sales/forms/fotosdav.h"
#include "sales/servicovendas.h"

#include <QDialog>
#include <QHash>
#include <functional>
#include <optional>

class Dataset;
class FieldBinder;
class QLabel;
class QLineEdit;
class QPushButton;
class QTabWidget;
class Tdmv;
class TfVendas;

// What the program gives the sales form: the session, the generic search, the customer
// registers and the other windows by class name. Set once by the program; tests set their own.
struct ProgramaVendas {
    std::function<AmbienteVendas()> ambiente;
    std::function<std::optional<int>(const QString& kind)> pesquisa;
    // The customer register (full or short) on a customer; the code it handed back (0: none).
    std::function<qint64(bool resumido, qint64 cliente)> cadastroCliente;
    std::function<void(const QString& classe, const QString& titulo, int modulo)> abreForm;
    // The document folder, the image service and the store's token; a file opened with the
    // desktop's program for it (false when nothing opened).
    std::function<AmbienteFotos()> fotos;
    std::function<bool(const QString& caminho)> abreArquivo;
    // A new form on the program's module and connection.
    std::function<TfVendas*(int numero)> cria;
};
ProgramaVendas& programaVendas();

class TfVendas : public QDialog {
    Q_OBJECT
public:
    TfVendas(Tdmv& dmv, SqlConnection& con, AmbienteVendas ambiente, int pessoa = 0, QWidget* parent = nullptr);
    ~TfVendas() override;

    // Opens the form modally on a DAV (0: empty) and frees it however the showing ends.
    static void Executar(int APessoa);

    ServicoVendas& servico() { return m_servico; }
    // The editor of a header field on the layout shown (null when that layout has none).
    QWidget* campo(const QString& nomeCampo) const;

    void btnNovoClick();
    void btnAlterarClick();
    void btnDesfazerClick();
    void btnGravarClick();
    void HabilitaEdicaoCabecalho(bool editando, const QString& titulo);
    void PesquisaCliente();
    void PesquisaVendedor();
    void PesquisaCorretor();
    void AbreCadastroCliente(bool resumido);
    void btnPesqDataClick();
    // The GED tab: the sale's photos and the delivery application's, downloaded one by one.
    void setFotos(AmbienteFotos ambiente) { m_fotos = FotosDav(std::move(ambiente)); }
    void CarregaArquivosGed();
    void CarregaImagensDav();
    void ListaFotosEntregaLocal(const QString& entrega);
    void lstArquivosEntDblClick();
    void mostraFoto(const QString& subpasta, const QString& nome, QLabel* imagem);
    // "Sugestão" of the item grids: the products sold with the current item's.
    void Sugestao();
    // Opens the DAV of the list's current row.
    void PosicionaDav(Dataset& lista);

protected:
    void showEvent(QShowEvent* e) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void monta();
    QWidget* montaCabecalho(int layout);
    void montaPesquisas(QWidget* aba);
    void montaAprovacao(QWidget* aba);
    void montaGed();
    void aplicaLayouts();
    void atualiza();
    void mostra();  // the read-only fields and the type descriptions
    void foca(const QString& nomeCampo);
    void escreveCampo(const QString& nomeCampo, int valor);
    void enterNoTipo(QWidget* editor);

    ServicoVendas m_servico;
    Tdmv& m_dmv;
    int FPessoa = 0;
    bool m_mostrado = false;
    FieldBinder* m_binder = nullptr;
    // Field -> editor, per header layout (0: the common panel).
    QHash<int, QHash<QString, QWidget*>> m_campos;
    QList<QLabel*> m_tipos;
    QList<QPair<QLineEdit*, QString>> m_mostrados;  // read-only fields shown, never written  // the type descriptions beside the type fields
    QLabel* plCabAuxTitulo = nullptr;
    QPushButton* btnNovo = nullptr;
    QPushButton* btnAlterar = nullptr;
    QPushButton* btnDesfazer = nullptr;
    QPushButton* btnGravar = nullptr;
    QTabWidget* PageCabDav = nullptr;
    QTabWidget* PageControl1 = nullptr;
    QTabWidget* PageItensDav = nullptr;
    QTabWidget* PageControl11 = nullptr;
    QTabWidget* PageFinanceiro = nullptr;
    QTabWidget* PageControl3 = nullptr;
    QTabWidget* PageControl2 = nullptr;
    FotosDav m_fotos{AmbienteFotos{}};
    class QListWidget* lstArquivos = nullptr;
    class QTreeWidget* lstArquivosEnt = nullptr;
    class QListWidget* lstArquivosEntLocal = nullptr;
    QLabel* img = nullptr;
    QLabel* imgEnt = nullptr;
};

// Enter and Down move to the next field, Up to the previous, Tab stays put; not in memos,
// grids or message boxes. Installed on the application once, kept for the rest of the run.
void instalaNavegacaoTeclado();
bool navegacaoTecladoInstalada();
