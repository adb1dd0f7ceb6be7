// The sales form's header rules without a window: Novo with the store's defaults, Alterar under
// the user's rights or a supervisor, Desfazer, and Gravar through its ordered checks; which header
// layout, item layout and side tabs the store shows. The form calls it with what its widgets hold;
// messages go through the dialog service, supervisors through the session's prompt.
#pragma once

#include "core/currency.h"
#include "sales/passosverificacao.h"

#include <QDate>
#include <QDateTime>
#include <QString>
#include <QTime>
#include <functional>
#include <vector>

class Dataset;
class OperationEnvironment;
class SearchFilter;
class SqlConnection;
class Tdmv;

// What the header rules read of the session and the program around them.
struct AmbienteVendas {
    std::function<QString(int)> direito;  // character n of the user's USU_PERFIS ("S", "N", a letter)
    std::function<bool(int)> autoriza;    // a supervisor's password for right n
    std::function<int()> autorizador;     // who authorised the last prompt (0: nobody recorded)
    std::function<QDate()> dataServidor;
    std::function<QDate()> dataEstacao = [] { return QDate::currentDate(); };
    std::function<QTime()> hora = [] { return QTime::currentTime(); };
    // CPL_PERFIL and CPL_VALOR of a store's parameter (empty / 0 when the row is missing).
    std::function<QString(int loja, int numero)> parametro;
    std::function<Currency(int loja, int numero)> valorParametro;
    int usuario = 0;
    int loja = 0;
    int funcionario = 0;     // the login's seller code (0: not a seller)
    QString livre;           // USU_LIVRE
    QString tabelasPreco;    // USU_TABELAPRECOSVENDA: two-digit slots
    std::function<bool(int cliente)> funcionarioCliente;  // the customer is an employee
    // The customer messages: links open in the desktop's browser (false when nothing opened),
    // the seller's nickname and the store's trade name by code.
    std::function<bool(const QString&)> abreLink;
    QString enderecoConversa = QStringLiteral("https://api.whatsapp.com");
    std::function<QString(int)> apelidoVendedor;
    std::function<QString(int)> fantasiaLoja;
    // The server operations (the repricing of a DAV's items by table).
    OperationEnvironment* operacoes = nullptr;
};

// The filters of the DAV search tab as the user typed them.
struct FiltroPesquisaDav {
    QDate de, ate;
    bool dataBaixa = false;  // cbData "Baixa": the settlement date
    QString loja, vendedor, cliente, carga, lote;
    QString tipo = QStringLiteral("Todas");    // cbTpVenda's text
    QString fabrica = QStringLiteral("Todos");  // cbAguardaFabrica's text
};

// The approval queue's filters: the request period, store, seller and situation (1 to 5; 0: any).
struct FiltroAprovacao {
    QDate de, ate;
    QString loja, vendedor;
    int situacao = 4;
};

// The corrections of a recorded DAV, each by a double-click on its field.
enum class CorrecaoDav { Data, DataCancelamento, DataBaixa, EnviarCaixa, Sacrificado, Usuario, Cliente, Intermediador,
                         Vendedor };

enum class MensagemWhatsApp { Agradecimento, Entrega, Montagem };

class ServicoVendas {
public:
    ServicoVendas(Tdmv& dmv, SqlConnection& con, AmbienteVendas ambiente);

    Dataset& cdsVend();
    const AmbienteVendas& ambiente() const { return m_amb; }
    bool editando() const;
    bool inclusao() const { return m_inclusao; }
    // The field a refusal or a start wants the focus on (VEN_* / CLI_CODIGO names; empty: none).
    const QString& campoFoco() const { return m_foco; }

    // The header layout (parameter 161) and item layout (162); any other value gives 1.
    int layoutCabecalho() const;
    int layoutItens() const;
    // The side tabs shown: indexes of PageFinanceiro, and whether "F6-Financeiro" opens first.
    std::vector<int> abasFinanceiro() const;
    bool financeiroPrimeiro() const;
    // Parameter 135: 9 hides both special tabs, 1 shows "Consignação", other hides it.
    bool consignacaoVisivel() const;
    bool vendaEspecialVisivel() const;
    bool lojaItemSomenteLeitura() const;  // parameter 1 "N" or empty

    // The header buttons; false when refused (the message was shown).
    bool novo();
    bool alterar();
    void desfazer();
    bool gravar();
    // The outcome of the last Gravar's checks (the step that stopped).
    const DesfechoPassos& ultimoDesfecho() const { return m_desfecho; }

    // What the form enables after each button.
    bool dataEditavel() const { return direito(15); }
    bool tiposHabilitados() const { return m_tipos; }
    bool lojaHabilitada() const { return m_lojaHab; }
    bool tabelaHabilitada() const { return m_tabelaHab; }
    bool vendedorHabilitado() const { return m_vendedorHab; }

    // The sale type letter typed on a layout's type field, corrected to "I" when outside the
    // list the field accepts (the Enter of the type and last fields).
    static QString corrigeTipo(const QString& tipo, int layout, bool ultimoCampo);

    // The DAV searches into cdsPesqVend (questions through the dialog service); false when a
    // typed code is not a number or nothing was found.
    bool pesquisaDavs(const FiltroPesquisaDav& filtro);
    bool pesquisaPendentes(const QString& tipo);
    bool pesquisaAprovacao(const FiltroAprovacao& filtro);
    // The products most sold with the current item's product into cdsSugv; false (said) when none.
    bool sugestao();
    // Opens the DAV of the list's current row in the form.
    bool posicionaDav(Dataset& lista);

    // A correction of the recorded DAV shown: the rights or a supervisor, the question, the check of
    // the answer and the write (a failed write leaves nothing changed). False when nothing changed.
    bool corrige(CorrecaoDav qual);

    // The price table of a recorded pending DAV: asked, checked against the user's tables or a
    // supervisor; with items the repricing and the header change are one transaction.
    bool alteraTabelaPrecos();

    // The three customer messages as text with real line breaks.
    static QString textoMensagem(MensagemWhatsApp qual, const QString& fantasia, int numero, const QString& vendedor,
                                 const QString& loja);
    // Asks the number (the DAV's mobile, else the customer's) and opens the message's link; false
    // when cancelled, refused or nothing opened (each said).
    bool enviaWhatsApp(MensagemWhatsApp qual);

    // The customer field the layout starts on (customer for 1 to 3, seller for 4 and 5).
    QString primeiroCampo() const;

private:
    bool direito(int n) const;
    QString letra(int n) const;
    QString parametroLoja(int n) const;           // of the DAV's store
    Currency valorLoja(int n) const;
    QString parametroLogado(int n) const;          // of the login store
    Currency valorLogado(int n) const;
    bool caixaAberto() const;
    int pendentes(int cliente, const QString& tipo) const;
    bool escreve(const std::function<void(Dataset&)>& muda);
    bool existe(const QString& sql, int codigo) const;
    bool filtroTipo(SearchFilter& f, const QString& tipo, bool pendentes) const;
    bool gravaLog(int operacao, const QString& texto, int autorizador);
    std::vector<PassoVerificacao> passosGravar();
    QVariant v(const QString& campo) const;
    QString t(const QString& campo) const;
    int i(const QString& campo) const;
    bool temItens();

    Tdmv& m_dmv;
    SqlConnection& m_con;
    AmbienteVendas m_amb;
    QString m_foco;
    bool m_inclusao = false;
    QString m_tipoAnterior;
    int m_clienteAnterior = 0;
    bool m_tipos = true, m_lojaHab = true, m_tabelaHab = true, m_vendedorHab = true;
    DesfechoPassos m_desfecho;
};
