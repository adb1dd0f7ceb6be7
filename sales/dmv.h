// Sales documents data module; application-wide, kept from start-up to exit. A DAV is typed,
// checked and saved through it without a window: the header cdsVend with its seven nested
// details is saved in one apply (cdsVend().applyUpdates(0)), which numbers the new rows, and the
// field checks run on every assignment, by an editor or by code.
#pragma once

#include "core/currency.h"
#include "data/appinstance.h"
#include "data/dataset/register.h"

#include <QDate>
#include <QObject>
#include <QString>
#include <QVariant>
#include <QVariantMap>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <vector>

class Dataset;
class OperationEnvironment;
class RegistrosVendas;
class SearchFilter;
class SqlConnection;
class Tdma;
namespace PaymentFactors {
struct Tables;
}

class Tdmv : public QObject, public AppInstance<Tdmv> {
    Q_OBJECT
public:
    // On dmCon's main connection, Tdma and the login's lists, built on first use.
    explicit Tdmv(QObject* owner = nullptr);
    Tdmv(SqlConnection& con, Tdma& dma, Register::ListResolver listas, OperationEnvironment& operacoes,
         QObject* owner = nullptr);
    ~Tdmv() override;

    // The document trees by stem ("Vend").
    RegistrosVendas& registros();
    // The DAV header and its nested details, in the order a cancelled header re-syncs them.
    Dataset& cdsVend();
    Dataset& cdsItve();
    Dataset& cdsMont();
    Dataset& cdsEntr();
    Dataset& cdsProj();
    Dataset& cdsSegu();
    Dataset& cdsCons();
    Dataset& cdsCccl();
    // The production load orders (CARGAORDEMPRODUCAO) and their DAVs, each shown with its
    // customer and totals; a DAV cancelled or already in a load is refused.
    Dataset& cdsCgop();
    Dataset& cdsIcop();
    // The DAV's account entries total, its consignments' count and total; the balance of a
    // customer's account (credits less debits) as the database holds it.
    Currency CCL_VALORTOTAL();
    int VCO_QTDREG();
    Currency VCO_TOTALGER();
    Currency SaldoContaCorrente(int cliente);
    // The street and address of each product of a DAV in its item's store (PRO_CODIGO,
    // PRO_RUA, PRO_ENDERECO), for the printouts.
    Dataset& CarregarRuaEnderecoProduto(int iVen_Numero);
    // An item's operation as shown ("V" VENDA ... "P" PERMUTA); empty for any other code.
    static QString TextoOperacao(const QString& codigo);
    // The current item's unit value for its assembly row, net of its discount or the DAV's.
    Currency ValorMontagem() const;
    // The fiscal exit with its payment lines, and the printers' daily Z-reduction summaries.
    Dataset& cdsSaia();
    Dataset& cdsFisa();
    Dataset& cdsRedr();
    // The premium of an insurance line (DAV or simulation) by store parameter 86: "1" the bands
    // of the product's group, "2" the store's monthly rate; "3" (CalcularValorSeguro) the
    // insurance product's percentage of the insured value times the quantity.
    void CalcularPremioSeguro(Dataset& segu);
    void CalcularValorSeguro(Dataset& segu);
    // The exit's items (ITENS_SDA) and card lines (TEFSDA).
    Dataset& cdsItsa();
    Dataset& cdsTefs();
    // How many items and payment lines the open exit has.
    int ISA_QTDREG();
    int FIN_QTDREG();
    // The ICMS rate and base reduction of a product's tax letter: "I" and "S" give 0 and 0, the
    // listed letters their rate with the product's reduction ("O" and "P" only at product
    // entry); false for any other letter, which leaves the item's as they were.
    static bool AliquotaICMS(const QString& imposto, Currency reducaoProduto, bool entradaProduto, Currency& aliquota,
                             Currency& reducao);
    // Whether a payment line's plan fits its form (plan 99 forms up to 1, others above 2).
    static bool PlanoCompativel(int plano, int forma);
    // The employee register (FUNCIONARIOS with its dependants, payroll events and schedules).
    Dataset& cdsFunc();
    // The end of a holiday period: the date moved by `meses`, on day 30 of that month, or on
    // 28 February when it lands in February.
    static QDate FimPeriodoFerias(const QDate& admissao, int meses);
    // A provisional key (-1) shows blank; 0 and positive keys as numbers.
    static void ChaveProvisoriaEmBranco(Dataset& ds, const QString& campo);
    // The weekday of a schedule row: 1 SEGUNDA to 6 SABADO, any other DOMINGO.
    static QString DiaDaSemana(int dia);
    // The employee's dependants, payroll events and weekly schedule.
    Dataset& cdsDepe();
    Dataset& cdsFefp();
    Dataset& cdsEsca();
    // Opens cdsVend and its details on one DAV (null: empty, ready for a new one).
    void AbreVenda(const QVariant& numero);
    // The one-row entry of a discount by environment or group (DES_TOTALDESC, DES_PERCDESC,
    // DES_TOTALBRT, DES_TOTALLIQ), in memory.
    Dataset& cdsDesc();

    // The pre-sale simulation (SIMULADOR with its items and insurance lines); the simulator's
    // payment lines read its payment rule RPG_CODIGO ("1" to "4").
    Dataset& cdsSimu();
    // A sales proposal (PROPOSTAS with its items ITENSPRO).
    Dataset& cdsProp();
    // The simulation's insurance lines (SIMULADORSEGUROS).
    Dataset& cdsSegs();
    // The amount of one simulator payment line under the current row's payment rule.
    Currency CalculaValorFatorPlano(const PaymentFactors::Tables& t, int plano, int forma, const QString& tipoForma,
                                    Currency valor);

    // Writes the receivable titles of the current DAV (gerar_venc_rc) and returns its success,
    // also left in Tdma::lResposta; on failure the reason is in Tdma::cMensagemErro.
    bool Gerar_Financeiro_Dav();
    // The amount increased by the current payment form's financial surcharge percentage.
    Currency CalcularAcrescimoFinanceiro(Currency valor, int forma) const;
    // Spreads the discount of cdsDesc over the items of one environment and group of a DAV ("D")
    // or proposal ("P") in the caller's transaction (g_desconto_ambiente). Throws DbError.
    void GDescontoAmbiente(int numero, int ambiente, int grupo, const QString& tipo);
    // Reprices the DAV's sale items by price table `tabela` ("1" to "12"). Throws UserError, DbError.
    void AtualizarPrecoTabelaDav(int venda, const QString& tabela);

    // The DAV searches: fixed columns and joins, the caller's fragments with their bound values
    // (SearchFilter), an ordering chosen from the program's list; the cursor ends on the last row.
    // With `mostraVazio` an empty result says "Busca sem resultado!". Throw DbError.
    enum class Ordem { Nenhuma, LojaDataNumero, DataNumero };
    void Pesquisa(bool mostraVazio, const SearchFilter& filtro, Ordem ordem = Ordem::LojaDataNumero);
    void PesquisaAprovacao(bool mostraVazio, const SearchFilter& filtro, Ordem ordem = Ordem::LojaDataNumero);
    void PesquisaEntregas(bool mostraVazio, const SearchFilter& filtro, Ordem ordem = Ordem::LojaDataNumero);
    // What they fill (the search modules' cdsPesqVend, cdsPesqVdaa and cdsPesqEntr).
    Dataset& cdsPesqVend();
    Dataset& cdsPesqVdaa();
    Dataset& cdsPesqEntr();

    // The current item's arithmetic after a quantity or price change, and its quantity from the
    // measures or from a popular-pharmacy prescription.
    void RecalcularItemVenda();
    void CalcularQtdeMedida();
    void CalcularQtdeFarmaciaPopular();
    // The stock rows of the product last typed (ESTOQUE, one per store) and its batches with stock.
    Dataset& cdsEsto();
    Dataset& cdsLote();
    // Shows the batches (TfLotes) on cdsLote; the row it leaves current is the batch chosen.
    std::function<void(Dataset& cdsLote)> abreLotes;

    // Read-only views, each reopened on its document: the DAV with its items for printing, one row
    // per item (02) or per product and price with the amounts summed (03); the same for a proposal.
    Dataset& cdsVend02(int venda);
    Dataset& cdsVend03(int venda);
    Dataset& cdsProp02(int proposta);
    Dataset& cdsProp03(int proposta);
    // The nine products most often sold with `produto` in the last 90 days (PRO_CODIGO,
    // PRO_DESCRICAO, PRO_PRECO1, PRO_PRECO2, QTD).
    Dataset& cdsSugv(const QString& produto);
    // The DAV's items on promotion today whose product restricts its payment forms.
    Dataset& cdsInfoTfpb(int venda);
    // The photos of the DAV's deliveries.
    Dataset& cdsImag(int venda);
    // In memory: a payment summary, and an assembly list of products.
    Dataset& cdsFina();
    Dataset& cdsMont02();
    // Second cursors on the detail rows, to walk them without moving the bound one.
    Dataset& cdsItveClone();
    Dataset& cdsMontClone();
    Dataset& cdsIcopClone();
    Dataset& cdsItprClone();
    // The fiscal exit of a DAV written by the database (GERAR_FISCO_DA_VENDA51); returns its
    // number. Throws DbError (a DAV that already has an exit is refused).
    int GerarFiscoDaVenda(int venda, int usuario, int loja);
    // Routines whose bodies belong to other parts of the system; they fail with the database's
    // message where the database lacks them.
    void GerarEntradaFiscal(int saida, int usuario, int loja, int cfop);
    void AtualizaEstoqueConferencia(const QString& produto, int loja, Currency estFisico, const QString& tipo);
    void InsereProdutoIpd(const QString& produto, const QString& descricao, Currency prcCompra, Currency prcVenda);
    // Reprices a saved proposal's items by price table `tabela` ("1" to "12"). Throws UserError, DbError.
    void AtualizarPrecoTabelaProp(int proposta, const QString& tabela);
    // Marks the receivables launched on a date (REC_DATALANC) with a form in a store with a card
    // summary number; returns how many.
    int AtualizaResumoCartao(const QString& rvc, const QDate& data, int forma, int loja);

    // Scratch values of the item handlers.
    Currency nPrecoVenda, nTotal, nDesc, nValor, nPerc, nPercDesc7, nVlrPresente;
    // A scale label the sales form read: its code (not empty: pending) and printed value.
    QString sCodigoEtiquetaBalanca;
    Currency nValorEtiquetaBalanca;
    // What the sales form reads when it saves an item.
    Currency nDescontoUnitPromocao;
    bool bPrecoAceito = false;
    // Opens the customer register on a customer (the update reminder's Sim); unset: nothing.
    std::function<void(int cliente)> abreCadastroCliente;

private:
    void ligaVenda(Register& reg);
    void ligaCabecalho(Dataset& vend);
    void ligaPagamentos(Dataset& vend);
    void ligaDescontos(Dataset& vend);
    void ligaDescontoAmbiente(Dataset& desc);
    void ligaItens(Dataset& itve);
    void ligaCalculados(Dataset& vend);
    void ligaAtributos(Dataset& itve);
    void ligaMontagens(Dataset& mont);
    void ligaContaCorrente(Dataset& cccl);
    void ligaCarga(Register& reg);
    void ligaFuncionario(Register& reg);
    void ligaSaida(Register& reg);
    void ligaFisco(Register& reg);
    // A money value in whatever numeric type the column arrives in; 0 when null.
    static Currency valorMoeda(const QVariant& x);
    void ligaSeguros(Dataset& segu, Dataset& itens);
    void ligaSimulador(Register& reg);
    void ligaCabecalhoSimulador(Dataset& simu);
    static QString TextoSimNao(const QVariant& x);
    void ligaProposta(Register& reg);
    void ligaItensProposta(Dataset& prop, Dataset& itpr);
    void precoItemProposta(Dataset& prop, Dataset& itpr, const QVariantMap& produto);
    QString perfilProposta(int parametro) const;
    void periodosGarantia(Dataset& segu, int mesesSeguro);
    QString metodoSeguro() const;
    Currency valorUnitarioItem(Dataset& itens);
    void ligaCabecalhoFisco(Dataset& saia);
    void ligaItensFisco(Dataset& saia, Dataset& itsa);
    void ligaDescontoFisco(Dataset& ds, const QString& desconto, const QString& perc, const QString& total,
                           const QString& liquido);
    void validaNaturezaFisco(int cfop);
    void produtoDoFisco(Dataset& saia, Dataset& itsa, const QString& codigo);
    int tabelaDoFisco(Dataset& saia, bool& custoFiscal);
    void aplicaAliquota(Dataset& itsa, bool entradaProduto);
    void validaVendedorItem(const QVariant& x);
    void validaOperacao(const QVariant& x);
    void validaInfAdicionais(const QString& texto);
    void validaProdutoMontagem(Field& f, const QVariant& x, const Field::Validate& repetido);
    void validaDavDaCarga(Field& f, const QVariant& x, const Field::Validate& repetido);
    void numera(SqlProvider::UpdateRecord& r);
    void lancamentoContaCorrente(SqlProvider::UpdateRecord& r, int numero);
    void TratarErroAtualizacao(Dataset& ds, const QString& mensagem);

    // Header handlers.
    void validaCliente(Field& f, const QVariant& v);
    void validaCpfCnpj(const QVariant& v);
    void validaVendedor(const QVariant& v);
    void validaLoja(const QVariant& v);
    void validaTipo(const QVariant& v);
    void validaFormaEntrada(const QVariant& v);
    // Payment lines.
    void validaValorLinha(int n, const QVariant& v);
    void validaPlano(int n, const QVariant& v);
    void validaForma(int n, const QVariant& v);
    void validaPercDescLinha(int n, const QVariant& v);
    void esvaziaLinha(int n);
    // Discounts and surcharge.
    void validaTotalDesc(const QVariant& v);
    void validaPercDesc(const QVariant& v);
    void validaTotalAcresc(const QVariant& v);
    void validaPercAcresc(const QVariant& v);
    void reiniciaLinha1();
    // Items.
    void validaProduto(Field& f, const QVariant& x);
    void precosDaEntrada(const QVariantMap& produto, bool devolucao);
    void validaPreco(const QVariant& x);
    void validaDescontoItem(const QVariant& x);
    void validaPercDescontoItem(const QVariant& x);
    void ajusteBalanca();
    QVariant item(const QString& campo) const;  // a field of the current item
    Currency ci(const QString& campo) const;
    void seti(const QString& campo, const QVariant& valor);
    void setim(const QString& campo, Currency valor);
    Currency ce(const QString& campo) const;  // a money column of the current stock row
    Currency ce(const char* campo, int tabela) const;
    bool estoqueNaLoja();
    bool promocaoVigente() const;
    int tabelaPreco(const QString& texto, const QString& origem) const;
    int tabelaPorParametro(const QString& parametro) const;
    Currency arredondaPreco(Currency x) const;  // the store's price decimals
    Currency arredonda248(Currency x) const;    // parameter 248
    // Searches.
    struct Busca {
        std::unique_ptr<Dataset> cds;
        std::unique_ptr<SqlProvider> dsp;
    };
    Busca& busca(int qual);
    void pesquisa(int qual, bool mostraVazio, const SearchFilter& filtro, Ordem ordem);
    Dataset& consulta(const QString& stem);
    Dataset& abreConsulta(const QString& stem, const QList<QPair<QString, QVariant>>& valores);
    Dataset& clone(const QString& nome, Dataset& fonte);
    void executa(const QString& sql, const QList<QPair<QString, QVariant>>& valores);
    // Store parameters of the DAV's store (rows of cdsCplo); empty / null when the row is missing.
    QString perfil(int parametro) const;
    QVariant valorPerfil(int parametro) const;
    // A parameter of the logged store, as the login copied it ("loj_perfil114").
    QString perfilLogado(const QString& variavel) const;
    Dataset& lista(const QString& nome) const;
    QVariant v(const QString& campo) const;         // a header field
    Currency c(const QString& campo) const;         // a header money field, 0 when null
    void set(const QString& campo, const QVariant& valor);
    QDate hoje() const;
    // One row of a fixed statement with its bound values, by column name; nothing when none.
    std::optional<QVariantMap> umaLinha(const QString& sql, const QList<QPair<QString, QVariant>>& valores);
    SqlConnection& conexao();

    SqlConnection* m_con = nullptr;
    Tdma* m_dma = nullptr;
    OperationEnvironment* m_operacoes = nullptr;
    Register::ListResolver m_listas;
    std::unique_ptr<RegistrosVendas> m_registros;
    std::unique_ptr<Dataset> m_cdsDesc;
    std::unique_ptr<Dataset> m_cdsEsto, m_cdsLote;
    std::unique_ptr<SqlProvider> m_dspEsto, m_dspLote;
    std::vector<std::unique_ptr<Busca>> m_buscas;
    std::unique_ptr<Dataset> m_qrInfoRuaEnd;
    std::map<QString, std::unique_ptr<Busca>> m_consultas;
    std::map<QString, std::unique_ptr<Dataset>> m_clones;
    std::unique_ptr<Dataset> m_cdsFina, m_cdsMont02;
    QVariant m_grupoSeguro;  // the group of the insured product last entered
    std::optional<QVariantMap> m_estoqueFisco;
    std::optional<QVariantMap> m_estoqueProposta;  // the stock row of the proposal's last product entry  // the stock row of the exit's last product entry
    std::unique_ptr<SqlProvider> m_dspRuaEnd;
};

inline Tdmv& dmv() { return Tdmv::instance("dmv"); }
