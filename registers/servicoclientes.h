// The customer register's rules without a window: add with the store's defaults, change under
// the user's rights or a supervisor, the ordered checks of a save, undo, delete, the searches by
// code and by document or phone, the update warning and the correction of a CPF/CNPJ. The full
// and the short customer forms call it; messages and input boxes go through the dialog service.
#pragma once

#include "core/currency.h"

#include <QDate>
#include <QString>
#include <QStringList>
#include <QTime>
#include <functional>
#include <optional>
#include <span>

class Dataset;
class PostalCodeLookup;
class Register;
class RegistrosClientes;

// What the rules read of the session and the program around them.
struct AmbienteClientes {
    std::function<bool(int)> temDireito;        // right n of the logged user
    std::function<bool(int)> autoriza;          // a supervisor's password for right n
    std::function<QDate()> dataServidor;
    std::function<QTime()> hora = [] { return QTime::currentTime(); };
    std::function<bool()> modoLocal = [] { return false; };
    std::function<QString(const QString&)> variavelLoja;  // "loj_perfil5" of the login
    int usuario = 0;
    QString cpfCnpjDav;  // the document of the sale the user came from
    // Links open in the desktop's browser (Navegador::abre); false when nothing opened.
    std::function<bool(const QString&)> abreLink;
    QString enderecoConversa = QStringLiteral("https://api.whatsapp.com");  // the messaging service
    QString modeloSaudacao;  // Ravo.ini [WHATSAPP] MENSAGEM: the letter model of the greeting
    // An address text to latitude and longitude (TGeoCode in the program); nothing when not found.
    std::function<std::optional<std::pair<double, double>>(const QString&)> geocodifica;
    // The document folder (Endereco.ini [BD] CAMINHOGED); its "Clientes" folder whatever its case.
    QString pastaDocumentos;
    // The short form of the sales counter: fewer defaults and checks, four search keys.
    bool resumido = false;
};

// "Celular Inválido" / "Celular inválido!" for an implausible first cellphone; empty when it
// passes. The text is tested as typed, not reduced to digits.
QString celularImplausivel(const QString& celular);

// A required field of one save: the parameter, the fields, and whether only persons ("F") ask.
struct ExigenciaCliente {
    int parametro;
    QStringList campos;
    bool soPessoaFisica;
};
std::span<const ExigenciaCliente> exigenciasCliente();

// The default of a new customer that a store parameter may give, else the fixed value.
struct PadraoCliente {
    const char* campo;
    int parametro;  // 0: none; the parameter's CPL_PERFIL when set
    const char* valor;
};
std::span<const PadraoCliente> padroesCliente();

class ServicoClientes {
public:
    enum class Modo { Visualizacao, Inclusao, Alteracao, Cabecalho };

    ServicoClientes(RegistrosClientes& registros, AmbienteClientes ambiente);

    Register& registro();
    RegistrosClientes& registros() { return m_registros; }
    const AmbienteClientes& ambiente() const { return m_amb; }
    Dataset& cds();
    bool editando() const;
    Modo modo() const { return m_modo; }
    QString textoModo() const;
    // The field the last refusal wants the focus on (empty: none).
    const QString& campoFoco() const { return m_foco; }
    // The code handed back to the opener (UltimoNumeroGerado).
    qint64 ultimoNumero() const { return m_ultimo; }

    bool abre(qint64 codigo);
    bool adicionar();
    bool alterar();
    bool gravar();
    void desfazer();
    bool excluir();
    // Search by code (generic search or model 1): the update warning, "Código Não Localizado".
    bool localizaCodigo(qint64 codigo, bool avisaNaoLocalizado = true);
    // F12: the model box and the number box; false when cancelled or nothing was found.
    bool pesquisaModelo();
    bool localizaModelo(int modelo, const QString& numero);
    // The warning of a customer not updated for the days of parameter 228 (true when shown).
    bool avisoAtualizacao();
    // Double-click on the CPF/CNPJ: asks the right one and records it at once.
    bool corrigeCpfCnpj();

    // The customer's lists edited in place, each with its own mode ("Cabeçalho", "Inclusão",
    // "Alteração"): commercial references and contacts (deleting needs right 34 or a supervisor,
    // then the two confirmations), limits per store (right 38 or a supervisor for adding, changing
    // and deleting; deleted at once). They are worked on only while the customer is not edited.
    enum class Satelite { Referencias, Contatos, Limites };
    bool adicionar(Satelite s);
    bool alterar(Satelite s);
    bool excluir(Satelite s);
    bool gravar(Satelite s);
    void desfazer(Satelite s);
    const QString& modo(Satelite s) const { return m_modos[int(s)]; }
    bool editando(Satelite s) const;
    Dataset& detalhe(Satelite s);
    bool adicionarLimite() { return adicionar(Satelite::Limites); }
    bool alterarLimite() { return alterar(Satelite::Limites); }
    bool excluirLimite() { return excluir(Satelite::Limites); }
    bool gravarLimite() { return gravar(Satelite::Limites); }
    void desfazerLimite() { desfazer(Satelite::Limites); }
    const QString& modoLimites() const { return modo(Satelite::Limites); }
    // The customers born on the day and month of `data` into the birthday list; false (with
    // "Busca sem resultado!") when there is none.
    bool pesquisaAniversariantes(const QDate& data);
    Dataset* aniversariantes() const { return m_aniversariantes; }
    // "Vlr. de Crédito": the limit less the counted open titles.
    std::optional<Currency> creditoRestante();
    // Shows the guarantor in place of the customer.
    bool fiador();
    // The birthday greeting's link, opened in the browser.
    bool saudacaoAniversario();

    // "Geolocalização": the address geocoded; saved at once when the customer is not in edit.
    bool geolocaliza();
    // The documents of the shown customer (code + "-*", names in upper case) and its photo (code
    // + .BMP, .JPG, .JPEG, .PNG or .TIF), found whatever the case of the folder and file names.
    QStringList documentos();
    // The CEP asked of the postal service: written into the customer being edited, else shown.
    bool consultaCep(PostalCodeLookup& servico);
    QString foto();
    // The full path of one of documentos() (empty for a name not listed there).
    QString caminhoDocumento(const QString& nome);

    // The LGPD consent term: asked again when already printed; the customer is marked "S" only
    // when `previa` says the preview opened.
    bool termoLgpd(const std::function<bool()>& previa);
    // The history summary's lines (description, value) into `hisc`.
    void preencheHistorico(Dataset& hisc);
    // The printouts' store lines: "LOJA: ...", "ENDEREÇO: ...", "FONE: ...".
    QStringList rotulosLoja();

    // Parameter reads of the login store.
    bool parametro(int numero) const;
    double valorParametro(int numero) const;
    QString perfilParametro(int numero) const;

private:
    bool autoriza(int perfil, const QString& aviso);
    void marcaSomenteLeitura(const QString& campo, bool quandoPreenchido);
    void liberaMarcas();
    void guardaEndereco();
    bool recusa(const QString& mensagem, const QString& campo);
    bool aplica();
    bool gravarResumido();

    RegistrosClientes& m_registros;
    AmbienteClientes m_amb;
    Modo m_modo = Modo::Visualizacao;
    QString m_foco;
    qint64 m_ultimo = 0;
    QStringList m_marcas;        // read-only marks this edit set
    QStringList m_exigidos;      // requirements of the current save
    QStringList m_endereco;      // CEP, street, number, municipality when the change started
    Dataset* m_aniversariantes = nullptr;
    QString m_modos[3] = {QStringLiteral("Cabeçalho"), QStringLiteral("Cabeçalho"), QStringLiteral("Cabeçalho")};
};
