#include "sales/servicovendas.h"

#include "core/dialogs.h"
#include "data/activitylog.h"
#include "data/dataset/datasethelpers.h"
#include "data/dataset/sqlconnection.h"
#include "data/fb/statement.h"
#include "data/fb/transaction.h"
#include "data/modules/dmp.h"
#include "data/operations/gerarprocedimentosbd.h"
#include "data/operations/operationcatalogue.h"
#include "data/operations/operationrunner.h"
#include "sales/dmv.h"

#include "core/linkconversa.h"
#include "core/texts.h"
#include "core/usererror.h"
#include "core/validation.h"

#include <QHash>
#include <algorithm>
#include <optional>

using namespace Qt::StringLiterals;

namespace servicovendas {

// The tabs of PageFinanceiro each shown by a store parameter holding "S".
struct AbaPorParametro {
    int aba;
    int parametro;
};
constexpr AbaPorParametro kAbas[] = {{0, 351}, {2, 191}, {3, 343}, {4, 163}, {5, 164}, {6, 165}, {7, 166}};

// Zero fields of a new header.
constexpr const char* kZerados[] = {
    "VEN_TOTALBRUTO",  "VEN_TOTALLIQUIDO", "VEN_VALORPENDENTE", "VEN_TOTALDESC",  "VEN_TOTALPP1",
    "VEN_TOTALPP2",    "VEN_TOTALPP3",     "VEN_TOTALPP4",      "VEN_TOTALPP5",   "VEN_TOTALPPA1",
    "VEN_TOTALPPA2",   "VEN_TOTALPPA3",    "VEN_TOTALPPA4",     "VEN_TOTALPPA5",  "VEN_PERCDESC1",
    "VEN_PERCDESC2",   "VEN_PERCDESC3",    "VEN_PERCDESC4",     "VEN_PERCDESC5",  "VEN_TOTALDESC1",
    "VEN_TOTALDESC2",  "VEN_TOTALDESC3",   "VEN_TOTALDESC4",    "VEN_TOTALDESC5", "VEN_TOTALDESCPROMOCIONAL",
    "VEN_QUANT",       "VEN_VALORMON",     "VEN_VALORENT",      "FUN_COMISSAO",   "GER_COMISSAO",
    "SUP_COMISSAO",    "PRE_COMISSAO",     "VEN_VALORENC",      "VEN_TOTALSEG",   "VEN_PROMOCIONAL",
    "VEN_TOTALACRESC", "VEN_PERCACRESC",   "VEN_PORCONTA"};
constexpr const char* kNaos[] = {"VEN_IMP_COMPVENDA", "VEN_ENTREGA",    "VEN_EMITIDO",       "VEN_CCP_CORRETOR",
                                 "VEN_IMP_ROMANEIO",  "VEN_IMP_RECIBO", "VEN_FINALIZADA",    "VEN_ENVIARCAIXA",
                                 "VEN_SITUACAOFP",    "VEN_IMP_COMPR_PROMOCIONAL"};

QString doisDigitos(int n) { return u"%1"_s.arg(n, 2, 10, QLatin1Char('0')); }

// Whether the two-digit table is one of the user's twelve slots.
bool tabelaAutorizada(const QString& lista, int tabela)
{
    const QString alvo = doisDigitos(tabela);
    for (int p = 0; p + 1 < lista.size() && p < 24; p += 2) {
        if (QStringView(lista).mid(p, 2) == alvo)
            return true;
    }
    return false;
}

}  // namespace servicovendas

ServicoVendas::ServicoVendas(Tdmv& dmv, SqlConnection& con, AmbienteVendas ambiente)
    : m_dmv(dmv), m_con(con), m_amb(std::move(ambiente))
{
}

Dataset& ServicoVendas::cdsVend() { return m_dmv.cdsVend(); }

bool ServicoVendas::editando() const
{
    const auto s = m_dmv.cdsVend().state();
    return s == Dataset::State::Edit || s == Dataset::State::Insert;
}

QString ServicoVendas::letra(int n) const { return m_amb.direito ? m_amb.direito(n) : QString(); }
bool ServicoVendas::direito(int n) const { return letra(n) == QLatin1String("S"); }

QString ServicoVendas::parametroLogado(int n) const
{
    return m_amb.parametro ? m_amb.parametro(m_amb.loja, n).trimmed() : QString();
}
Currency ServicoVendas::valorLogado(int n) const
{
    return m_amb.valorParametro ? m_amb.valorParametro(m_amb.loja, n) : Currency();
}
QString ServicoVendas::parametroLoja(int n) const
{
    const int loja = i(u"LOJ_CODIGO"_s);
    return m_amb.parametro ? m_amb.parametro(loja > 0 ? loja : m_amb.loja, n).trimmed() : QString();
}
Currency ServicoVendas::valorLoja(int n) const
{
    const int loja = i(u"LOJ_CODIGO"_s);
    return m_amb.valorParametro ? m_amb.valorParametro(loja > 0 ? loja : m_amb.loja, n) : Currency();
}

QVariant ServicoVendas::v(const QString& campo) const
{
    Dataset& d = m_dmv.cdsVend();
    if (!d.active())
        return {};
    Field* f = d.findField(campo);
    return f ? f->value() : QVariant();
}
QString ServicoVendas::t(const QString& campo) const { return v(campo).toString().trimmed(); }
int ServicoVendas::i(const QString& campo) const { return v(campo).toInt(); }

bool ServicoVendas::temItens()
{
    Dataset& itve = m_dmv.cdsItve();
    return itve.active() && !itve.isEmpty();
}

int ServicoVendas::layoutCabecalho() const
{
    const int n = parametroLogado(161).toInt();
    return n >= 1 && n <= 5 ? n : 1;
}

int ServicoVendas::layoutItens() const
{
    const int n = parametroLogado(162).toInt();
    return n >= 1 && n <= 11 ? n : 1;
}

std::vector<int> ServicoVendas::abasFinanceiro() const
{
    std::vector<int> abas;
    for (const auto& a : servicovendas::kAbas) {
        if (parametroLogado(a.parametro) == QLatin1String("S"))
            abas.push_back(a.aba);
    }
    // "1-Outras Informações" and the approval, suggestion and search tabs are always there.
    for (int a : {1, 8, 9, 10})
        abas.push_back(a);
    std::sort(abas.begin(), abas.end());
    return abas;
}

bool ServicoVendas::financeiroPrimeiro() const { return parametroLogado(351) == QLatin1String("S"); }
bool ServicoVendas::consignacaoVisivel() const { return parametroLogado(135) == QLatin1String("1"); }
bool ServicoVendas::vendaEspecialVisivel() const { return parametroLogado(135) != QLatin1String("9"); }
bool ServicoVendas::lojaItemSomenteLeitura() const
{
    const QString p = parametroLogado(1);
    return p.isEmpty() || p == QLatin1String("N");
}

QString ServicoVendas::primeiroCampo() const
{
    return layoutCabecalho() >= 4 ? u"FUN_CODIGO"_s : u"CLI_CODIGO"_s;
}

bool ServicoVendas::caixaAberto() const
{
    bool achou = false;
    withTransaction(m_con, [&](Transaction& tx) {
        Statement st(tx, u"SELECT FIRST 1 CXD.CXD_SITUACAO FROM CAIXAS_DIARIO CXD WHERE CXD.CXD_DATAABERT = :DATA "
                         "AND CXD.LOJ_CODIGO = :LOJA AND CXD.CXD_SITUACAO = 'A'"_s);
        st.bind(u"DATA"_s, DbValue(m_amb.dataServidor()));
        st.bind(u"LOJA"_s, DbValue(m_amb.loja));
        st.execute();
        achou = st.fetch();
    });
    return achou;
}

int ServicoVendas::pendentes(int cliente, const QString& tipo) const
{
    int n = 0;
    withTransaction(m_con, [&](Transaction& tx) {
        Statement st(tx, tipo.isEmpty() ? u"SELECT COUNT(*) FROM VENDAS WHERE CLI_CODIGO = :CLI AND SIT_CODIGO = 1"_s
                                         : u"SELECT COUNT(*) FROM VENDAS WHERE CLI_CODIGO = :CLI AND SIT_CODIGO = 1 "
                                           "AND VEN_TIPO = :TIPO"_s);
        st.bind(u"CLI"_s, DbValue(cliente));
        if (!tipo.isEmpty())
            st.bind(u"TIPO"_s, DbValue(tipo));
        st.execute();
        if (st.fetch())
            n = st.asInt(0);
    });
    return n;
}

bool ServicoVendas::gravaLog(int operacao, const QString& texto, int autorizador)
{
    const int numero = i(u"VEN_NUMERO"_s);
    return GravarLog(m_con, autorizador > 0 ? autorizador : m_amb.usuario, m_amb.usuario, numero, texto,
                     Currency(1), v(u"VEN_TOTALLIQUIDO"_s).value<Currency>(), QString::number(numero), operacao,
                     u"VD"_s);
}

bool ServicoVendas::novo()
{
    m_foco.clear();
    if (!direito(10)) {
        MostraMensagem(u"DAV requer senha. ENTER continua. Perfil 10"_s);
        if (!m_amb.autoriza || !m_amb.autoriza(10))
            return false;
    }
    if (parametroLogado(94) == QLatin1String("S") && parametroLogado(287) == QLatin1String("S") && !caixaAberto()) {
        MostraMensagem(u"Nenhum Caixa Aberto."_s);
        return false;
    }
    m_inclusao = true;
    m_clienteAnterior = 0;
    m_tipoAnterior.clear();
    m_dmv.AbreVenda(QVariant());
    Dataset& vend = m_dmv.cdsVend();
    vend.append();
    const auto set = [&vend](const char* campo, const QVariant& valor) {
        if (Field* f = vend.findField(QLatin1String(campo)))
            f->setValue(valor);
    };
    const QDate servidor = m_amb.dataServidor();
    const QDate estacao = m_amb.dataEstacao();
    const QDate data = estacao > servidor ? estacao : servidor;
    set("SIT_CODIGO", 1);
    set("VEN_TIPO", u"I"_s);
    set("VEN_SACRIFICADA", u"N"_s);
    set("VEN_SISTEMA", u"N"_s);
    set("VEN_PRECO", u"2"_s);
    set("CVD_CODIGO", 99);
    set("FEN_CODIGO", u"S"_s);
    set("LOJ_CODIGO", m_amb.loja);
    set("VEN_DATA", data);
    set("VEN_DATABASE1", data);
    set("VEN_HORA", m_amb.hora());
    for (const char* campo : servicovendas::kZerados)
        set(campo, QVariant::fromValue(Currency()));
    // After the entry form and the zeroed totals, whose checks empty the payment lines.
    const Currency forma = valorLogado(295);
    set("FP1_CODIGO", forma > Currency() ? int(forma.toDouble()) : 1);
    set("VEN_STATUS", u"A"_s);
    for (const char* campo : servicovendas::kNaos)
        set(campo, u"N"_s);
    set("PRP_CODIGO", 99);
    set("VEN_DATAHORAABERTURA", QDateTime(estacao, m_amb.hora()));
    set("USU_CODIGO", m_amb.usuario);
    const QString tipo = letra(198);
    set("VEN_TIPO", tipo == QLatin1String("E") || tipo == QLatin1String("C") ? tipo : u"I"_s);
    // Deliveries go out after the weekend: the forecast is only set on Fridays and Saturdays.
    const int diasEntrega = int(valorLogado(80).toDouble());
    QDate entrega;
    if (diasEntrega > 0) {
        if (servidor.dayOfWeek() == Qt::Friday)
            entrega = servidor.addDays(diasEntrega + 2);
        else if (servidor.dayOfWeek() == Qt::Saturday)
            entrega = servidor.addDays(diasEntrega + 1);
    }
    if (entrega.isValid()) {
        set("VEN_DTPREVISAOENT", entrega);
        const int diasMontagem = int(valorLogado(333).toDouble());
        if (diasMontagem > 0)
            set("VEN_DTPREVISAOMON", entrega.addDays(diasMontagem));
    }
    const int cliente = int(valorLogado(167).toDouble());
    if (cliente > 0)
        set("CLI_CODIGO", cliente);
    const int vendedor = int(valorLogado(168).toDouble());
    if (vendedor > 0)
        set("FUN_CODIGO", vendedor);
    else if (m_amb.funcionario > 0)
        set("FUN_CODIGO", m_amb.funcionario);
    const bool livre = m_amb.livre == QLatin1String("S");
    m_lojaHab = livre;
    m_tipos = true;
    m_tabelaHab = true;
    m_vendedorHab = true;
    m_foco = primeiroCampo();
    return true;
}

bool ServicoVendas::alterar()
{
    m_foco.clear();
    Dataset& vend = m_dmv.cdsVend();
    if (!RegistroSelecionado(vend))
        return false;
    const int numero = i(u"VEN_NUMERO"_s);
    m_dmv.AbreVenda(numero);
    if (!VerificaDocBaixadoCancelado(vend))
        return false;
    m_tipoAnterior = t(u"VEN_TIPO"_s);
    if (!direito(11)) {
        MostraMensagem(u"DAV requer senha. ENTER continua. Perfil Usuário 11"_s);
        if (!m_amb.autoriza || !m_amb.autoriza(11))
            return false;
        const int autorizador = m_amb.autorizador ? m_amb.autorizador() : 0;
        if (!gravaLog(1, u"DAV-%1 - LIBEROU ALTERAR DAV "_s.arg(numero), autorizador))
            return false;
    }
    m_clienteAnterior = i(u"CLI_CODIGO"_s);
    if (i(u"SIT_CODIGO"_s) == 6) {
        MostraMensagem(u"DAV está em situação de projeto. ENTER continua"_s);
        return false;
    }
    m_vendedorHab = true;
    if (m_amb.funcionario > 0) {
        if (i(u"FUN_CODIGO"_s) != m_amb.funcionario) {
            MostraMensagem(u"Venda não pertence a este vendedor!"_s);
            return false;
        }
        m_vendedorHab = false;
    }
    const bool itens = temItens();
    const bool livre = m_amb.livre == QLatin1String("S");
    m_tipos = !(m_tipoAnterior == QLatin1String("C") && itens) && livre;
    m_lojaHab = livre && !itens;
    if (itens)
        m_tabelaHab = false;
    else if (parametroLogado(114) == QLatin1String("3"))
        m_tabelaHab = true;
    else
        m_tabelaHab = !m_amb.tabelasPreco.isEmpty();
    m_inclusao = false;
    vend.edit();
    vend.fieldByName(u"USU_CODIGO"_s).setValue(m_amb.usuario);
    vend.fieldByName(u"VEN_HORA"_s).setValue(m_amb.hora());
    m_foco = u"CLI_CODIGO"_s;
    return true;
}

void ServicoVendas::desfazer()
{
    Dataset& vend = m_dmv.cdsVend();
    if (vend.active()) {
        if (editando())
            vend.cancel();
        vend.cancelUpdates();
    }
    m_tipos = m_lojaHab = m_tabelaHab = m_vendedorHab = true;
    m_foco = primeiroCampo();
}

QString ServicoVendas::corrigeTipo(const QString& tipo, int layout, bool ultimoCampo)
{
    const QString aceitos = ultimoCampo ? u"IBECDSL"_s : layout == 1 ? u"IBPECDUTL"_s : u"IBECDUTL"_s;
    return tipo.size() == 1 && aceitos.contains(tipo) ? tipo : u"I"_s;
}

std::vector<PassoVerificacao> ServicoVendas::passosGravar()
{
    using P = PassoVerificacao;
    const auto campo = [this](const char* c) { return t(QLatin1String(c)); };
    const auto texto = [](const QString& s) { return [s] { return s; }; };
    const int cliente = i(u"CLI_CODIGO"_s);
    const QString tipo = campo("VEN_TIPO");
    const int numero = i(u"VEN_NUMERO"_s);
    const bool pessoa = campo("CLI_TIPOCAD") == QLatin1String("P");
    const bool pedeSenha347 = letra(347) == QLatin1String("N");
    std::vector<P> p;
    p.push_back({[this] { return !VerificaCamposObrigatorios(m_dmv.cdsVend()); }, {}, {}});
    p.push_back({[this, tipo] {
                     return m_dmv.cdsVend().state() == Dataset::State::Edit && tipo == QLatin1String("C")
                            && tipo != m_tipoAnterior && temItens();
                 },
                 texto(u"DAV já possui itens. Impossível alterar"_s), u"VEN_TIPO"_s});
    p.push_back({[campo] {
                     const QString s = campo("VEN_SISTEMA");
                     return s != QLatin1String("N") && s != QLatin1String("S");
                 },
                 texto(u"SISTEMA inválido"_s), u"VEN_SISTEMA"_s});
    p.push_back({[campo] { return campo("CLI_SITUACAO") == QLatin1String("I"); }, texto(u"Cliente está inativo"_s),
                 u"CLI_CODIGO"_s});
    p.push_back({[this, cliente] { return i(u"RES_NUMERO"_s) > 0 && m_clienteAnterior > 0 && cliente != m_clienteAnterior; },
                 texto(u"Impossível alterar cliente com DAV originado de RESERVA"_s), u"CLI_CODIGO"_s});
    p.push_back({[this] {
                     const QVariant doc = v(u"VEN_CPFCNPJ"_s);
                     const QString s = doc.toString().trimmed();
                     return !doc.isNull() && s.size() >= 2 && s.size() <= 11 && !ValidaCPFCNPJ(s);
                 },
                 texto(u"CPF Inválido"_s), u"VEN_CPFCNPJ"_s});
    // The pending-DAV limits: consignments by 365 (in place of 288), internal sales by 288.
    const bool consignada = valorLoja(365) > Currency() && pessoa && tipo == QLatin1String("C");
    const int parametroLimite = consignada ? 365 : 288;
    if (consignada || (valorLoja(288) > Currency() && pessoa && tipo == QLatin1String("I"))) {
        const int n = pendentes(cliente, consignada ? u"C"_s : QString());
        const bool excede = valorLoja(parametroLimite) < Currency(n + 1);
        const QString aviso = consignada ? u"Cliente já possui %1 DAV(s) Pendente. Perfil Loja 365 "_s
                                         : u"Cliente já possui %1 DAV(s) Pendente. Perfil loja 288 "_s;
        P informa{[excede] { return excede; }, texto(aviso.arg(n))};
        informa.soInforma = true;
        p.push_back(informa);
        p.push_back({[excede, pedeSenha347] { return excede && pedeSenha347; },
                     texto(consignada ? u"Requer Senha. Perfil Usuario 347! Enter continua."_s
                                      : u"Requer Senha! Perfil Usuário 347. Enter continua."_s),
                     {}, 347});
    }
    // The user's price tables: a table outside 1 to 12 is no table of the list either.
    p.push_back({[this, campo] {
                     if (m_amb.tabelasPreco.trimmed().isEmpty())
                         return false;
                     bool ok = false;
                     const int tabela = campo("VEN_PRECO").toInt(&ok);
                     if (!ok || tabela < 1 || tabela > 12)
                         return true;
                     return !servicovendas::tabelaAutorizada(m_amb.tabelasPreco, tabela);
                 },
                 [this, campo] {
                     bool ok = false;
                     const int tabela = campo("VEN_PRECO").toInt(&ok);
                     return ok && tabela >= 1 && tabela <= 12 ? u"TABELA de Preço não autorizada! Enter continua."_s
                                                              : u"TABELA de Preço inválida! Enter continua."_s;
                 },
                 u"VEN_PRECO"_s});
    p.push_back({[this, cliente] { return cliente > 0 && m_amb.funcionarioCliente && m_amb.funcionarioCliente(cliente); },
                 texto(u"VENDA para funcionário requer senha. Perfil Usuário 316! Enter continua."_s), {}, 316});
    const QString especiais = u"LCTU"_s;
    if (letra(198) != QLatin1String("C") && tipo.size() == 1 && especiais.contains(tipo)) {
        static const QHash<QString, QString> kTextos = {{u"L"_s, u"-LIBEROU VENDA COM TIPO LOJA"_s},
                                                        {u"C"_s, u"-LIBEROU VENDA COM TIPO CONSIGNADO"_s},
                                                        {u"T"_s, u"-LIBEROU VENDA COM TIPO TROCA"_s},
                                                        {u"U"_s, u"-LIBEROU VENDA COM TIPO DEVOLUÇÃO"_s}};
        P especial{[] { return true; }, texto(u"TIPO DE VENDA requer senha. Perfil Usuário 198! Enter continua."_s), {},
                   198};
        especial.log = [numero, tipo] { return u"DAV-%1"_s.arg(numero) + kTextos.value(tipo); };
        p.push_back(especial);
    }
    P tipoValido{[tipo] { return tipo.size() != 1 || !u"IBCPADSFEUTL"_s.contains(tipo); },
                 texto(u"TIPO DE VENDA inválido!"_s), u"VEN_TIPO"_s};
    tipoValido.aoRecusar = [this] { m_dmv.cdsVend().fieldByName(u"VEN_TIPO"_s).setValue(u"I"_s); };
    p.push_back(tipoValido);
    // Credit: parameter 418 "C" asks supervisors, otherwise the customer's restrictions only inform.
    const bool pedeCredito = parametroLoja(418) == QLatin1String("C");
    const bool restrito = parametroLoja(347) == QLatin1String("1")
                          && (campo("CLI_SPC") == QLatin1String("S") || campo("CLI_LN") == QLatin1String("S")
                              || campo("CLI_BLOQUEIO") == QLatin1String("S"));
    const QString cpr = u"[ Código do evento: CPR ]-> \r - SP=%1 - LN=%2 - BQ=%3"_s.arg(campo("CLI_SPC"), campo("CLI_LN"),
                                                                                          campo("CLI_BLOQUEIO"));
    if (pedeCredito) {
        P aviso{[restrito] { return restrito; }, texto(cpr + u". Perfil Loja 347"_s)};
        aviso.soInforma = true;
        p.push_back(aviso);
        p.push_back({[restrito] { return restrito; }, texto(u"Requer Senha! Perfil Usuário 223. Enter Continua"_s), {}, 223});
    } else {
        P aviso{[restrito] { return restrito; }, texto(cpr)};
        aviso.soInforma = true;
        p.push_back(aviso);
    }
    p.push_back({[this] { return parametroLoja(79) == QLatin1String("S") && v(u"VEN_DTPREVISAOENT"_s).isNull(); },
                 texto(u"DATA DE ENTREGA não informada. Campo Obrigatório!"_s), u"VEN_DTPREVISAOENT"_s});
    p.push_back({[this] { return parametroLoja(422) == QLatin1String("S") && i(u"PRE_CODIGO"_s) < 1; },
                 texto(u"Preencha o Campo Prestador de Serviços. Campo Obrigatório!"_s), u"PRE_CODIGO"_s});
    return p;
}

bool ServicoVendas::gravar()
{
    m_foco.clear();
    Dataset& vend = m_dmv.cdsVend();
    if (!editando())
        return false;
    const std::vector<PassoVerificacao> passos = passosGravar();
    int autorizador = 0;
    PortasPassos portas;
    portas.autoriza = [this, &autorizador](int n) {
        if (!m_amb.autoriza || !m_amb.autoriza(n))
            return false;
        autorizador = m_amb.autorizador ? m_amb.autorizador() : 0;
        return true;
    };
    portas.gravaLog = [this, &autorizador](const QString& texto) { return gravaLog(4, texto, autorizador); };
    m_desfecho = executaPassos(passos, portas);
    if (!m_desfecho.ok()) {
        m_foco = m_desfecho.foco;
        return false;
    }
    const bool inclusao = vend.state() == Dataset::State::Insert;
    vend.post();
    if (vend.applyUpdates(0) > 0) {
        vend.cancelUpdates();
        return false;
    }
    m_inclusao = inclusao;
    m_tipos = m_lojaHab = m_tabelaHab = m_vendedorHab = true;
    m_foco = primeiroCampo();
    return true;
}

QString ServicoVendas::textoMensagem(MensagemWhatsApp qual, const QString& fantasia, int numero, const QString& vendedor,
                                     const QString& loja)
{
    const QString venda = u"Número da Venda: "_s + QString::number(numero) + u"\nConsultor: "_s + vendedor;
    switch (qual) {
    case MensagemWhatsApp::Agradecimento:
        return fantasia + u", agradecemos pela confiança em nossos produtos.\n\n"_s
               + u"Estamos aqui para atendê-lo sempre da melhor forma possível.\n"_s
               + u"Não esqueça de nos seguir em nossas redes sociais, para ficar \n"_s
               + u"por dentro de todas as novidades e promoções.\n"_s + venda + u"\nEmpresa: "_s + loja;
    case MensagemWhatsApp::Entrega:
        return u"Seu pedido já está em separação, em breve entregaremos.\n\n"_s + venda + u"\nEmpresa: "_s + loja;
    case MensagemWhatsApp::Montagem:
        return u"Sua montagem está agendada. Nosso Montador logo estará a caminho.\n\n"_s + venda;
    }
    return {};
}

bool ServicoVendas::enviaWhatsApp(MensagemWhatsApp qual)
{
    Dataset& vend = m_dmv.cdsVend();
    if (!RegistroSelecionado(vend))
        return false;
    QString padrao = SomenteNumerosVirgula(t(u"VEN_CELCLI"_s));
    if (padrao.isEmpty())
        padrao = SomenteNumerosVirgula(t(u"CLI_CELULAR"_s));
    const std::optional<QString> resposta = PedeTexto(u"Fone"_s, u"Informe o Número: "_s, padrao);
    if (!resposta)
        return false;
    const QString numero = SomenteNumerosVirgula(*resposta);
    if (numero.size() != 10 && numero.size() != 11) {
        MostraMensagem(u"Cliente sem fone ou informado errado."_s);
        return false;
    }
    const QString vendedor = m_amb.apelidoVendedor ? m_amb.apelidoVendedor(i(u"FUN_CODIGO"_s)) : QString();
    const QString loja = m_amb.fantasiaLoja ? m_amb.fantasiaLoja(i(u"LOJ_CODIGO"_s)) : QString();
    const QString texto = textoMensagem(qual, t(u"CLI_FANTASIA"_s), i(u"VEN_NUMERO"_s), vendedor, loja);
    const QString link = linkConversa(m_amb.enderecoConversa, u"55"_s + numero, texto);
    if (!m_amb.abreLink || !m_amb.abreLink(link)) {
        MostraMensagem(u"Não foi possível abrir a mensagem no navegador."_s);
        return false;
    }
    MostraMensagem(u"Mensagem Enviada com sucesso."_s);
    return true;
}

namespace servicovendas {

// A code typed in a filter: empty is no filter, a number is bound, anything else is refused.
bool codigoDigitado(const QString& texto, std::optional<int>& codigo)
{
    codigo.reset();
    const QString t = texto.trimmed();
    if (t.isEmpty())
        return true;
    bool ok = false;
    const int n = t.toInt(&ok);
    if (!ok) {
        MostraMensagem(u"Código inválido: "_s + t);
        return false;
    }
    codigo = n;
    return true;
}

}  // namespace servicovendas

bool ServicoVendas::filtroTipo(SearchFilter& f, const QString& tipo, bool pendentes) const
{
    if (letra(198) == QLatin1String("E")) {
        f.add(u"V.VEN_TIPO = 'E'"_s);
        return true;
    }
    static const QHash<QString, QString> kTipos = {{u"Ext.App"_s, u"P"_s}, {u"Interna"_s, u"I"_s},
                                                   {u"Consig."_s, u"C"_s}, {u"Comod"_s, u"D"_s},
                                                   {u"Ext.Site"_s, u"E"_s}, {u"Loja"_s, u"L"_s},
                                                   {u"Retorno"_s, u"R"_s}, {u"Signada"_s, u"S"_s}};
    if (pendentes && tipo == u"Ext.App")
        f.add(u"V.VEN_TIPO = 'A'"_s);
    else if (kTipos.contains(tipo))
        f.add(u"V.VEN_TIPO = :TIPO"_s, u"TIPO"_s, kTipos.value(tipo));
    else
        f.add(u"V.VEN_TIPO NOT IN ('O', 'G', 'R')"_s);
    return true;
}

bool ServicoVendas::pesquisaDavs(const FiltroPesquisaDav& filtro)
{
    std::optional<int> loja, vendedor, cliente, carga, lote;
    if (!servicovendas::codigoDigitado(filtro.loja, loja) || !servicovendas::codigoDigitado(filtro.vendedor, vendedor)
        || !servicovendas::codigoDigitado(filtro.cliente, cliente) || !servicovendas::codigoDigitado(filtro.carga, carga)
        || !servicovendas::codigoDigitado(filtro.lote, lote))
        return false;
    SearchFilter f;
    const auto periodo = [&] {
        f.add(filtro.dataBaixa ? u"V.VEN_DATABAIXA BETWEEN :DE AND :ATE"_s : u"V.VEN_DATA BETWEEN :DE AND :ATE"_s,
              {{u"DE"_s, filtro.de}, {u"ATE"_s, filtro.ate}});
    };
    if (cliente) {
        if (PerguntaConfirmacao(u"Período ?"_s, MsgKind::Confirmacao, 3, 1) == MsgAnswer::Sim)
            periodo();
        f.add(u"V.CLI_CODIGO = :CLIENTE"_s, u"CLIENTE"_s, *cliente);
    } else if (carga) {
        f.add(u"COALESCE(V.VEN_LOTEENTREGA, 0) = :CARGA"_s, u"CARGA"_s, *carga);
    } else if (lote) {
        f.add(u"COALESCE(V.VEN_LOTEMONTAGEM, 0) = :LOTE"_s, u"LOTE"_s, *lote);
    } else {
        periodo();
    }
    const bool livre = m_amb.livre == QLatin1String("S");
    if (!livre)
        f.add(u"V.LOJ_CODIGO = :LOJA"_s, u"LOJA"_s, m_amb.loja);
    else if (loja)
        f.add(u"V.LOJ_CODIGO = :LOJA"_s, u"LOJA"_s, *loja);
    if (vendedor)
        f.add(u"V.FUN_CODIGO = :VENDEDOR"_s, u"VENDEDOR"_s, *vendedor);
    if (m_amb.livre == QLatin1String("N") && m_amb.funcionario > 0)
        f.add(u"V.FUN_CODIGO = :PROPRIO"_s, u"PROPRIO"_s, m_amb.funcionario);
    filtroTipo(f, filtro.tipo, false);
    if (filtro.fabrica == u"Sim")
        f.add(u"V.VEN_AGUARDAFABRICA = 'S'"_s);
    else if (filtro.fabrica == u"Não")
        f.add(u"V.VEN_AGUARDAFABRICA = 'N'"_s);
    if (!filtro.dataBaixa
        && PerguntaConfirmacao(u"       SIM - DAVs pendentes       NÃO - todos os DAVs  "_s, MsgKind::Confirmacao, 3, 1)
               == MsgAnswer::Sim)
        f.add(u"V.SIT_CODIGO = 1"_s);
    m_dmv.Pesquisa(true, f, Tdmv::Ordem::LojaDataNumero);
    return !m_dmv.cdsPesqVend().isEmpty();
}

bool ServicoVendas::pesquisaPendentes(const QString& tipo)
{
    SearchFilter f;
    f.add(u"V.SIT_CODIGO = 1"_s);
    if (m_amb.livre != QLatin1String("S"))
        f.add(u"V.LOJ_CODIGO = :LOJA"_s, u"LOJA"_s, m_amb.loja);
    if (m_amb.funcionario > 0)
        f.add(u"V.FUN_CODIGO = :PROPRIO"_s, u"PROPRIO"_s, m_amb.funcionario);
    filtroTipo(f, tipo, true);
    m_dmv.Pesquisa(true, f, Tdmv::Ordem::LojaDataNumero);
    return !m_dmv.cdsPesqVend().isEmpty();
}

bool ServicoVendas::posicionaDav(Dataset& lista)
{
    if (!RegistroSelecionado(lista))
        return false;
    if (editando()) {
        m_dmv.cdsVend().cancel();
        m_dmv.cdsVend().cancelUpdates();
    }
    m_dmv.AbreVenda(lista.fieldByName(u"VEN_NUMERO"_s).asInteger());
    return true;
}

bool ServicoVendas::existe(const QString& sql, int codigo) const
{
    bool achou = false;
    withTransaction(m_con, [&](Transaction& tx) {
        Statement st(tx, sql);
        st.bind(u"CODIGO"_s, DbValue(codigo));
        st.execute();
        achou = st.fetch() && !st.asString(0).trimmed().isEmpty();
    });
    return achou;
}

bool ServicoVendas::escreve(const std::function<void(Dataset&)>& muda)
{
    Dataset& vend = m_dmv.cdsVend();
    try {
        vend.edit();
        muda(vend);
        vend.post();
    } catch (const UserError& e) {
        vend.cancel();
        vend.cancelUpdates();
        MostraMensagem(e.message());
        return false;
    }
    if (vend.applyUpdates(0) > 0) {
        vend.cancelUpdates();
        return false;
    }
    return true;
}

bool ServicoVendas::corrige(CorrecaoDav qual)
{
    Dataset& vend = m_dmv.cdsVend();
    if (!vend.active() || vend.isEmpty())
        return false;
    const bool itensEditando = m_dmv.cdsItve().active()
                               && (m_dmv.cdsItve().state() == Dataset::State::Edit
                                   || m_dmv.cdsItve().state() == Dataset::State::Insert);
    const auto pede = [this](int direito, const QString& aviso) {
        if (!aviso.isEmpty())
            MostraMensagem(aviso);
        return m_amb.autoriza && m_amb.autoriza(direito);
    };
    // The date corrections: a date typed as dd/mm/yyyy.
    const auto pedeData = [](const QString& proposta) -> std::optional<QDate> {
        const std::optional<QString> r = PedeTexto(u"Digitação: "_s, u"Data-> (99/99/9999):"_s, proposta);
        if (!r)
            return std::nullopt;
        if (!ValidaData(r->trimmed()))
            return std::nullopt;
        return QDate::fromString(r->trimmed(), u"dd/MM/yyyy"_s);
    };
    // The code corrections: a number, else the conversion's refusal.
    const auto pedeCodigo = [](const QString& titulo) -> std::optional<int> {
        const std::optional<QString> r = PedeTexto(titulo, u"Informe o Código:"_s, QString());
        if (!r)
            return std::nullopt;
        bool ok = false;
        const int n = r->trimmed().toInt(&ok);
        if (!ok) {
            MostraMensagem(u"'%1' não é um número válido."_s.arg(r->trimmed()));
            return std::nullopt;
        }
        return n;
    };
    const auto emEdicao = [this] {
        if (!editando())
            return false;
        MostraMensagem(u"TABELA em modo de edição"_s);
        return true;
    };
    switch (qual) {
    case CorrecaoDav::Data: {
        if (editando() || itensEditando)
            return false;
        if (letra(15) == QLatin1String("N") && !pede(15, {}))
            return false;
        const auto d = pedeData(QString());
        return d && d->isValid() && escreve([&](Dataset& v) { v.fieldByName(u"VEN_DATA"_s).setValue(*d); });
    }
    case CorrecaoDav::DataCancelamento: {
        if (editando() || itensEditando)
            return false;
        if (!direito(15) && !pede(15, u"Requer Senha. Perfil Usuário 15. Enter Continua."_s))
            return false;
        const auto d = pedeData(QString());
        return d && d->isValid() && escreve([&](Dataset& v) {
                   v.fieldByName(u"VEN_DATACANC"_s).setValue(*d);
                   v.fieldByName(u"USU_CODIGO"_s).setValue(m_amb.usuario);
               });
    }
    case CorrecaoDav::DataBaixa: {
        if (editando() || itensEditando)
            return false;
        if (letra(15) == QLatin1String("N") && !pede(15, u"Requer Senha. Perfil Usuário 15. Enter Continua."_s))
            return false;
        const auto d = pedeData(v(u"VEN_DATA"_s).toDate().toString(u"dd/MM/yyyy"_s));
        return d && d->isValid() && escreve([&](Dataset& v) {
                   v.fieldByName(u"VEN_DATABAIXA"_s).setValue(*d);
                   if (v.fieldByName(u"VEN_HORABAIXA"_s).isNull())
                       v.fieldByName(u"VEN_HORABAIXA"_s).setValue(m_amb.hora());
               });
    }
    case CorrecaoDav::EnviarCaixa:
        if (editando() || itensEditando)
            return false;
        return escreve([](Dataset& v) {
            Field& f = v.fieldByName(u"VEN_ENVIARCAIXA"_s);
            if (f.isNull() || f.asString().trimmed() == QLatin1String("N"))
                f.setValue(u"S"_s);
        });
    case CorrecaoDav::Sacrificado:
        if (editando() || itensEditando)
            return false;
        if (!direito(18) && !pede(18, {}))
            return false;
        if (parametroLoja(282) != QLatin1String("S"))
            return false;
        return escreve([this](Dataset& v) {
            v.fieldByName(u"USU_CODIGO"_s).setValue(m_amb.usuario);
            Field& f = v.fieldByName(u"VEN_SACRIFICADA"_s);
            f.setValue(f.asString().trimmed() == QLatin1String("S") ? u"N"_s : u"S"_s);
        });
    case CorrecaoDav::Usuario: {
        if (!pede(19, u"DAV requer senha. ENTER continua"_s) || emEdicao())
            return false;
        const auto c = pedeCodigo(u"USUÁRIO: "_s);
        if (!c)
            return false;
        if (!existe(u"SELECT USU_CODIGO FROM USUARIOS WHERE USU_CODIGO = :CODIGO"_s, *c)) {
            MostraMensagem(u"USUÁRIO não cadastrado"_s);
            return false;
        }
        return escreve([&](Dataset& v) { v.fieldByName(u"USU_CODIGO"_s).setValue(*c); });
    }
    case CorrecaoDav::Cliente: {
        if (!pede(19, u"DAV requer senha. Perfil Usuário 19. ENTER continua"_s) || emEdicao())
            return false;
        const auto c = pedeCodigo(u"CLIENTE: "_s);
        if (!c)
            return false;
        if (!existe(u"SELECT CLI_NOME FROM CLIENTES WHERE CLI_CODIGO = :CODIGO"_s, *c)) {
            MostraMensagem(u"Cliente não cadastrado"_s);
            return false;
        }
        return escreve([&](Dataset& v) { v.fieldByName(u"CLI_CODIGO"_s).setValue(*c); });
    }
    case CorrecaoDav::Intermediador: {
        if (!pede(19, u"DAV requer senha. ENTER continua"_s) || emEdicao())
            return false;
        const auto c = pedeCodigo(u"INTERMEDIADOR: "_s);
        if (!c)
            return false;
        if (!existe(u"SELECT PRE_CODIGO FROM PRESTADORES WHERE PRE_CODIGO = :CODIGO"_s, *c)) {
            MostraMensagem(u"INTERMEDIADOR não cadastrado"_s);
            return false;
        }
        return escreve([&](Dataset& v) { v.fieldByName(u"PRE_CODIGO"_s).setValue(*c); });
    }
    case CorrecaoDav::Vendedor: {
        if (!pede(356, u"DAV requer senha. Perfil Usuário 356. ENTER continua."_s) || emEdicao())
            return false;
        const int autorizador = m_amb.autorizador ? m_amb.autorizador() : 0;
        const auto c = pedeCodigo(u"VENDEDOR: "_s);
        if (!c)
            return false;
        if (!existe(u"SELECT FUN_CODIGO FROM FUNCIONARIOS WHERE FUN_CODIGO = :CODIGO"_s, *c)) {
            MostraMensagem(u"VENDEDOR não cadastrado"_s);
            return false;
        }
        const int numero = i(u"VEN_NUMERO"_s);
        if (!gravaLog(3, u"DAV-%1-ALTEROU VENDEDOR DE COD: %2 P/ COD: %3"_s.arg(numero).arg(i(u"FUN_CODIGO"_s)).arg(*c),
                      autorizador)) {
            MostraMensagem(u"VENDEDOR não alterado. Erro de Logs"_s);
            return false;
        }
        return escreve([&](Dataset& v) {
            if (v.fieldByName(u"PP1_CODIGO"_s).asInteger() == 0)
                v.fieldByName(u"PP1_CODIGO"_s).setValue(99);
            if (v.fieldByName(u"FP1_CODIGO"_s).asInteger() == 0)
                v.fieldByName(u"FP1_CODIGO"_s).setValue(1);
            v.fieldByName(u"FUN_CODIGO"_s).setValue(*c);
        });
    }
    }
    return false;
}

bool ServicoVendas::alteraTabelaPrecos()
{
    Dataset& vend = m_dmv.cdsVend();
    if (!RegistroSelecionado(vend))
        return false;
    const int numero = i(u"VEN_NUMERO"_s);
    m_dmv.AbreVenda(numero);
    if (!VerificaDocBaixadoCancelado(vend))
        return false;
    const std::optional<QString> resposta =
        PedeTexto(u"Tabela: "_s, u"Núm. Tabela(1,2,3,4,5,6,7,8,9,10,11,12):"_s, QString());
    if (!resposta)
        return false;
    QString digitos = SomenteNumeros(*resposta);
    if (digitos.isEmpty())
        digitos = t(u"VEN_PRECO"_s);
    bool ok = false;
    const int tabela = digitos.toInt(&ok);
    if (!ok || tabela < 1 || tabela > 12) {
        MostraMensagem(u"TABELA inválida"_s);
        return false;
    }
    if (!servicovendas::tabelaAutorizada(m_amb.tabelasPreco, tabela)) {
        MostraMensagem(u"Tabela não autorizada. Requer Senha. Perfil Usuário 7. Enter Continua"_s);
        if (!m_amb.autoriza || !m_amb.autoriza(7))
            return false;
    }
    const auto muda = [tabela](Dataset& v) {
        for (int n = 1; n <= 5; ++n) {
            v.fieldByName(u"PP%1_CODIGO"_s.arg(n)).clear();
            v.fieldByName(u"FP%1_CODIGO"_s.arg(n)).clear();
        }
        v.fieldByName(u"VEN_PRECO"_s).setValue(QString::number(tabela));
    };
    if (!temItens())
        return escreve(muda);
    if (PerguntaConfirmacao(u"Confirma Atualização?"_s, MsgKind::Confirmacao, 3, 1) != MsgAnswer::Sim)
        return false;
    // The repricing and the header are written in one transaction, or neither is.
    const auto desfaz = [&](bool avisa) {
        m_con.rollback();
        if (editando())
            vend.cancel();
        vend.cancelUpdates();
        if (avisa)
            MostraMensagem(u"ATENÇÃO: Transações não efetivadas no banco de dados!"_s);
    };
    try {
        m_con.startTransaction();
        bool feito = false;
        if (m_amb.operacoes) {
            TGerarProcedimentosBD p;
            p.IdProc = 28;
            p.IdNumero = numero;
            p.IdLoja1 = i(u"LOJ_CODIGO"_s);
            p.Tabela = QString::number(tabela);
            auto anterior = m_amb.operacoes->callerTransaction;
            m_amb.operacoes->callerTransaction = [this] { return m_con.transaction(); };
            try {
                feito = runOperation(catalogoOperacoesI(), p, *m_amb.operacoes);
            } catch (...) {
                m_amb.operacoes->callerTransaction = anterior;
                throw;
            }
            m_amb.operacoes->callerTransaction = anterior;
        }
        if (!feito) {
            desfaz(true);
            return false;
        }
        vend.edit();
        muda(vend);
        vend.post();
        if (vend.applyUpdates(0) > 0) {
            desfaz(true);
            return false;
        }
        m_con.commit();
    } catch (const UserError& e) {
        desfaz(false);
        MostraMensagem(e.message());
        return false;
    } catch (const std::exception& e) {
        desfaz(false);
        MostraMensagem(QString::fromUtf8(e.what()));
        return false;
    }
    MostraMensagem(u"DAV atualizado com sucesso!"_s);
    m_dmv.AbreVenda(numero);
    return true;
}

bool ServicoVendas::pesquisaAprovacao(const FiltroAprovacao& filtro)
{
    std::optional<int> loja, vendedor;
    if (!servicovendas::codigoDigitado(filtro.loja, loja) || !servicovendas::codigoDigitado(filtro.vendedor, vendedor))
        return false;
    SearchFilter f;
    f.add(u"V.VEN_DATASOLAPROVACAO BETWEEN :DE AND :ATE"_s, {{u"DE"_s, filtro.de}, {u"ATE"_s, filtro.ate}});
    if (m_amb.livre.isEmpty() || m_amb.livre == QLatin1String("N"))
        f.add(u"V.LOJ_CODIGO = :LOJA"_s, u"LOJA"_s, m_amb.loja);
    else if (loja)
        f.add(u"V.LOJ_CODIGO = :LOJA"_s, u"LOJA"_s, *loja);
    if (vendedor)
        f.add(u"V.FUN_CODIGO = :VENDEDOR"_s, u"VENDEDOR"_s, *vendedor);
    f.add(u"V.VEN_TIPO NOT IN ('O', 'G', 'R')"_s);
    if (filtro.situacao >= 1 && filtro.situacao <= 5)
        f.add(u"V.SIT_CODIGO = :SITUACAO"_s, u"SITUACAO"_s, filtro.situacao);
    m_dmv.PesquisaAprovacao(true, f, Tdmv::Ordem::LojaDataNumero);
    return !m_dmv.cdsPesqVdaa().isEmpty();
}

bool ServicoVendas::sugestao()
{
    Dataset& itve = m_dmv.cdsItve();
    if (!RegistroSelecionado(itve))
        return false;
    Dataset& sugv = m_dmv.cdsSugv(itve.fieldByName(u"PRO_CODIGO"_s).asString());
    if (sugv.isEmpty()) {
        MostraMensagem(u"Nenhum registro a ser listado!"_s);
        return false;
    }
    return true;
}
