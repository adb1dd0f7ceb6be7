#include "registers/servicoclientes.h"

#include "core/dialogs.h"
#include "core/currency.h"
#include "core/decimal.h"
#include "core/formatting.h"
#include "core/usererror.h"
#include "core/validation.h"
#include "data/dataset/dataset.h"
#include "data/dataset/datasethelpers.h"
#include "data/dataset/register.h"
#include "core/linkconversa.h"
#include "registers/creditocliente.h"
#include "registers/registrosclientes.h"

#include "core/paths.h"
#include "platform/postalcodelookup.h"

#include <QDir>
#include <QRegularExpression>

using namespace Qt::StringLiterals;

namespace {

const ExigenciaCliente kExigencias[] = {
    {36, {u"CLI_FANTASIA"_s}, false},
    {229, {u"CLI_ENDERECO"_s, u"CLI_BAIRRO"_s, u"CLI_UF"_s}, false},
    {230, {u"CLI_PAI"_s, u"CLI_MAE"_s}, false},
    {231, {u"CLI_CPF_CNPJ"_s}, false},
    {396, {u"CLI_VEIOLOJA"_s}, false},
    {303, {u"CLI_NACIONALIDADE"_s, u"CLI_NATURALIDADE"_s}, false},
    {232, {u"CLI_IDENTIDADE"_s}, true},
    {233, {u"CLI_DATANASC"_s}, true},
    {234, {u"CLI_ESTADOCIVIL"_s}, true},
    {196, {u"CLI_EMAIL"_s}, false},
    {200, {u"CLI_CARGO"_s}, false},
    {201, {u"EMP_CODIGO"_s}, false},
    {267, {u"FUN_CODIGO"_s}, false},
    {268, {u"ROT_CODIGO"_s}, false},
};

const PadraoCliente kPadroes[] = {
    {"CLI_ESPECIAL", 0, "N"}, {"CLI_SPC", 0, "N"}, {"CLI_BLOQUEIO", 0, "N"}, {"CLI_CCC", 0, "N"},
    {"CLI_LN", 0, "N"}, {"CLI_IMPRIMIULGPD", 0, "N"}, {"CLI_EMITENFS", 0, "N"}, {"CLI_CARTAO", 0, "N"},
    {"CLI_REGIMEESPECIALICMSST", 0, "N"}, {"CLI_CLUBEFIDELIDADE", 0, "N"}, {"CLI_CLIENTEPADRAO", 0, "N"},
    {"CLI_TIPOCNAE", 0, "1"}, {"CLI_BOLETO", 292, "N"}, {"CLI_SITUACAO", 0, "A"},
    {"CLI_VENDAAPRAZO", 415, "S"}, {"CLI_TIPO", 0, "F"}, {"CLI_CONCEITO", 145, "C"}, {"CLI_TIPOCAD", 0, "P"},
    {"CLI_SERASA", 0, "N"},
    {"CLI_RENDA", 0, "0"}, {"CLI_PERCICMS", 0, "0"}, {"CLI_PERCDESCFINANCEIRO", 0, "0"},
    {"CLI_OUTRASRENDAS", 0, "0"}, {"CLI_VRALUGUEL", 0, "0"}, {"CLI_VLRCREDITO", 0, "0"},
    {"CLI_LIMITE_PARCELA", 0, "0"}, {"CLI_PERCMENSAL", 0, "0"}, {"CLI_PERCAGREGACAOSUBST", 0, "0"},
    {"CLI_VRMENSALIDADE", 0, "0"}, {"CLI_PERCACRESC", 0, "0"}, {"CLI_PERCDESC", 0, "0"},
    {"CLI_COMISSAO", 0, "0"}, {"CLI_QTDPONTOS", 0, "0"}, {"CLI_PERC_DIFER", 0, "0"},
    {"CLI_TEMPO", 0, "12"}, {"CLI_TEMPOTRAB", 0, "7"},
};

// Fields a change may protect; a new customer and the end of every edit lift them all.
const char* const kProtegidos[] = {"CLI_SITUACAO", "CLI_INFO_DIVERSAS", "CLI_CCC", "CLI_NOME", "CLI_CPF_CNPJ",
                                   "CLI_DATANASC", "CLI_MAE", "CLI_PAI", "CLI_VENDAAPRAZO", "CLI_CARTACOBRANCA",
                                   "CLI_SERASA", "CLI_TIPOCAD", "CLI_LIMITE", "CLI_LIMITE_PARCELA",
                                   "CLI_PERCACRESC", "CLI_PERCDESC", "CLI_COMISSAO"};

const char* const kCredito[] = {"CLI_LIMITE", "CLI_LIMITE_PARCELA", "CLI_PERCACRESC", "CLI_PERCDESC",
                                "CLI_COMISSAO"};

bool temDigito(const QString& s)
{
    for (QChar c : s)
        if (c.isDigit())
            return true;
    return false;
}

QString juntaBrancos(const QString& s)
{
    static const QRegularExpression brancos(u" {2,}"_s);
    QString r = s;
    return r.replace(brancos, u" "_s);
}

void poe(Dataset& ds, const char* campo, const QVariant& valor)
{
    if (Field* f = ds.findField(QString::fromLatin1(campo)))
        f->setValue(valor);
}

// A column of a store's row; null when the store list does not carry it.
QVariant daLoja(RegistrosClientes& r, int loja, const QString& coluna)
{
    return r.lista(u"cdsLoja"_s).findField(coluna) ? r.colunaLoja(loja, coluna) : QVariant();
}

QString texto(Dataset& ds, const QString& campo)
{
    Field* f = ds.findField(campo);
    return f ? f->asString() : QString();
}

QString ds_codigo(Dataset& ds)
{
    return QString::number(ds.fieldByName(u"CLI_CODIGO"_s).asLargeInt());
}

}  // namespace

std::span<const ExigenciaCliente> exigenciasCliente() { return kExigencias; }
std::span<const PadraoCliente> padroesCliente() { return kPadroes; }

QString celularImplausivel(const QString& celular)
{
    const auto semTerceiro = [&](const char* inicio) {
        return celular.startsWith(QLatin1String(inicio)) && (celular.size() == 2 || celular.at(2) == u' ');
    };
    if (semTerceiro("85"))
        return u"Celular Inválido"_s;
    if (semTerceiro("88"))
        return u"Celular inválido!"_s;
    // Runs of one digit: how short a run already refuses, per digit (11 and 88 are area codes).
    static const int kMenorRepeticao[10] = {2, 3, 2, 2, 2, 2, 2, 2, 3, 2};
    for (int d = 0; d <= 9; ++d)
        for (int n = kMenorRepeticao[d]; n <= 6; ++n)
            if (celular.startsWith(QString(n, QChar(u'0' + d))))
                return u"Celular inválido!"_s;
    return {};
}

ServicoClientes::ServicoClientes(RegistrosClientes& registros, AmbienteClientes ambiente)
    : m_registros(registros), m_amb(std::move(ambiente))
{
}

Register& ServicoClientes::registro() { return m_registros.registro(u"Clie"_s); }
Dataset& ServicoClientes::cds() { return registro().cds(); }

bool ServicoClientes::editando() const
{
    const Dataset& ds = const_cast<ServicoClientes*>(this)->cds();
    return ds.state() == Dataset::State::Edit || ds.state() == Dataset::State::Insert;
}

QString ServicoClientes::textoModo() const
{
    switch (m_modo) {
    case Modo::Visualizacao: return u"VISUALIZAÇÃO"_s;
    case Modo::Inclusao: return u"Inclusão"_s;
    case Modo::Alteracao: return u"Alteração"_s;
    case Modo::Cabecalho: return u"Cabeçalho"_s;
    }
    return {};
}

QString ServicoClientes::perfilParametro(int numero) const { return m_registros.perfilLoja(numero); }

bool ServicoClientes::parametro(int numero) const { return perfilParametro(numero) == u"S"_s; }

double ServicoClientes::valorParametro(int numero) const
{
    const int loja = m_registros.contexto().lojaLogada ? m_registros.contexto().lojaLogada() : 0;
    const QVariant v =
        m_registros.lista(u"cdsCplo"_s).lookup(u"LOJ_CODIGO;PFL_CODIGO"_s, {loja, numero}, u"CPL_VALOR"_s);
    return v.canConvert<Currency>() && v.metaType() == QMetaType::fromType<Currency>() ? v.value<Currency>().toDouble()
                                                                                    : v.toDouble();
}

bool ServicoClientes::autoriza(int perfil, const QString& aviso)
{
    if (m_amb.temDireito && m_amb.temDireito(perfil))
        return true;
    if (!aviso.isEmpty())
        MostraMensagem(aviso);
    return m_amb.autoriza && m_amb.autoriza(perfil);
}

void ServicoClientes::marcaSomenteLeitura(const QString& campo, bool quandoPreenchido)
{
    Field* f = cds().findField(campo);
    if (!f || (quandoPreenchido && f->asString().trimmed().isEmpty()))
        return;
    f->setReadOnly(true);
    m_marcas.append(campo);
}

void ServicoClientes::liberaMarcas()
{
    for (const char* campo : kProtegidos)
        if (Field* f = cds().findField(QString::fromLatin1(campo)))
            f->setReadOnly(false);
    m_marcas.clear();
}

void ServicoClientes::guardaEndereco()
{
    Dataset& ds = cds();
    m_endereco = {texto(ds, u"CLI_CEP"_s), texto(ds, u"CLI_ENDERECO"_s), texto(ds, u"CLI_NUMERO"_s),
                  texto(ds, u"MUN_CODIGO"_s)};
}

bool ServicoClientes::recusa(const QString& mensagem, const QString& campo)
{
    m_foco = campo;
    MostraMensagem(mensagem);
    if (!campo.isEmpty())
        emit cds().focusRequested(campo);
    return false;
}

bool ServicoClientes::abre(qint64 codigo)
{
    registro().openOn(codigo > 0 ? QVariant(codigo) : QVariant());
    return !cds().isEmpty();
}

bool ServicoClientes::adicionar()
{
    m_foco.clear();
    if (m_amb.modoLocal && m_amb.modoLocal()) {
        MostraMensagem(u"Cadastramento somente no Modo ONLINE"_s);
        return false;
    }
    if (!(m_amb.temDireito && m_amb.temDireito(32)) && !(m_amb.autoriza && m_amb.autoriza(32)))
        return false;
    registro().openOn(QVariant());
    m_modo = Modo::Inclusao;
    Dataset& ds = cds();
    ds.append();
    liberaMarcas();

    const QDate hoje = m_amb.dataServidor ? m_amb.dataServidor() : QDate::currentDate();
    const int loja = m_registros.contexto().lojaLogada ? m_registros.contexto().lojaLogada() : 0;
    poe(ds, "CLI_DATACADASTRO", hoje);
    poe(ds, "CLI_DATAALTERACAO", hoje);
    poe(ds, "CLI_HORA", m_amb.hora());
    poe(ds, "USU_CODIGO", m_amb.usuario);
    poe(ds, "LOJ_CODIGO", loja);
    for (const PadraoCliente& p : kPadroes) {
        QString valor = QString::fromLatin1(p.valor);
        const bool lido = !m_amb.resumido || p.parametro != 415;
        if (p.parametro && lido && !perfilParametro(p.parametro).isEmpty())
            valor = perfilParametro(p.parametro);
        poe(ds, p.campo, valor);
    }
    const QVariant limite = m_registros.lista(u"cdsCplo"_s).lookup(u"LOJ_CODIGO;PFL_CODIGO"_s, {loja, 281}, u"CPL_VALOR"_s);
    poe(ds, "CLI_LIMITE", valorParametro(281) > 0 ? limite : QVariant(0));
    poe(ds, "CLI_SEXO", u"F"_s);
    poe(ds, "CLI_UF", daLoja(m_registros, loja, u"LOJ_UF"_s));
    const QVariant municipio = daLoja(m_registros, loja, u"MUN_CODIGO"_s);
    if (!municipio.isNull()) {
        // A store whose municipality is not in the list leaves the box for the user.
        try {
            poe(ds, "MUN_CODIGO", municipio);
        } catch (const UserError&) {
        }
    }
    if (m_amb.resumido || !parametro(229)) {
        const QString cep = daLoja(m_registros, loja, u"LOJ_CEP"_s).toString().trimmed();
        if (!cep.isEmpty())
            poe(ds, "CLI_CEP", cep);
    }
    if (m_amb.resumido)
        poe(ds, "CLI_NUMERO", daLoja(m_registros, loja, u"LOJ_NUMERO"_s));
    poe(ds, "PAI_CODIGO", 1058);
    const QString tabela = m_amb.variavelLoja ? m_amb.variavelLoja(u"loj_perfil5"_s).trimmed() : QString();
    poe(ds, "CLI_PRECO", tabela.isEmpty() ? u"1"_s : tabela);
    for (const char* campo : {"CLI_END_MESMO_ENT", "CLI_END_MESMO_COB", "CLI_COBRANCA"})
        poe(ds, campo, u"S"_s);
    poe(ds, "CLI_RETERISS", u"N"_s);
    poe(ds, "CLI_PERCEMISSAONFE", 0);
    if (perfilParametro(54) == u"2"_s)
        poe(ds, "CLI_CCC", u"S"_s);
    if (!m_amb.resumido && !(m_amb.temDireito && m_amb.temDireito(43)))
        marcaSomenteLeitura(u"CLI_VENDAAPRAZO"_s, false);
    if (!m_amb.cpfCnpjDav.trimmed().isEmpty()) {
        try {
            poe(ds, "CLI_CPF_CNPJ", m_amb.cpfCnpjDav.trimmed());
        } catch (const UserError& e) {
            MostraMensagem(e.message());
        }
    }
    m_foco = u"CLI_CPF_CNPJ"_s;
    return true;
}

bool ServicoClientes::alterar()
{
    m_foco.clear();
    Dataset& ds = cds();
    if (!RegistroSelecionado(ds))
        return false;
    guardaEndereco();
    const bool padrao = texto(ds, u"CLI_CLIENTEPADRAO"_s) == u"S"_s;
    if (m_amb.resumido) {
        // The short form asks for the standard customer's right first, in its own words.
        if (padrao && !autoriza(39, u"Requer Senha alterar Cliente Padrão. Perfil Usuário 39. Enter Continua"_s))
            return false;
        if (!autoriza(33, u"Requer Senha. Perfil Usuário 33. Enter Continua"_s))
            return false;
    } else {
        if (!autoriza(33, u"Requer Senha. Perfil Usuário 33. Enter Continua"_s))
            return false;
        if (padrao && !autoriza(39, u"Requer Senha Alterar Cliente Padrão. Perfil Usuário 39. Enter Continua"_s))
            return false;
    }
    const auto direito = [this](int n) { return m_amb.temDireito && m_amb.temDireito(n); };
    liberaMarcas();
    if (!direito(314))
        marcaSomenteLeitura(u"CLI_SITUACAO"_s, false);
    if (!direito(43))
        for (const QString& c : {u"CLI_INFO_DIVERSAS"_s, u"CLI_CCC"_s, u"CLI_VENDAAPRAZO"_s})
            if (!m_amb.resumido || c != u"CLI_VENDAAPRAZO"_s)
                marcaSomenteLeitura(c, true);
    if (!direito(37)) {
        marcaSomenteLeitura(u"CLI_NOME"_s, false);
        for (const QString& c : {u"CLI_CPF_CNPJ"_s, u"CLI_DATANASC"_s, u"CLI_MAE"_s, u"CLI_PAI"_s})
            marcaSomenteLeitura(c, true);
    }
    if (!m_amb.resumido && !direito(38))
        for (const char* c : kCredito)
            if (Field* f = ds.findField(QString::fromLatin1(c)); f && f->asCurrency() > Currency())
                marcaSomenteLeitura(QString::fromLatin1(c), false);
    m_modo = Modo::Alteracao;
    ds.edit();
    poe(ds, "CLI_DATAALTERACAO", m_amb.dataServidor ? m_amb.dataServidor() : QDate::currentDate());
    poe(ds, "CLI_HORA", m_amb.hora());
    poe(ds, "USU_CODIGO", m_amb.usuario);
    m_ultimo = ds.fieldByName(u"CLI_CODIGO"_s).asLargeInt();
    return true;
}

bool ServicoClientes::gravar()
{
    m_foco.clear();
    Dataset& ds = cds();
    if (!editando())
        return false;
    try {
        ds.updateRecord();
    } catch (const UserError& e) {
        return recusa(e.message(), QString());
    }
    if (m_amb.resumido)
        return gravarResumido();
    // 1. The name: one blank between words, and a second word.
    Field& nome = ds.fieldByName(u"CLI_NOME"_s);
    const QString junto = juntaBrancos(nome.asString());
    if (junto != nome.asString())
        nome.setValue(junto);
    static const QRegularExpression segundoNome(u" [^ ]"_s);
    if (!junto.contains(segundoNome))
        return recusa(u"Digite um segundo nome"_s, u"CLI_NOME"_s);
    // 2. The document's check digits.
    const QString doc = texto(ds, u"CLI_CPF_CNPJ"_s).trimmed();
    if (doc.size() > 1 && !ValidaCPFCNPJ(doc))
        return recusa(u"CPF/CNPJ inválido!"_s, u"CLI_CPF_CNPJ"_s);
    // 3. What the store asks this save for; nothing of the last save's requirements stays.
    for (const QString& c : std::as_const(m_exigidos))
        if (Field* f = ds.findField(c))
            f->setRequired(false);
    m_exigidos.clear();
    const auto exige = [&](const QString& campo) {
        Field* f = ds.findField(campo);
        if (f && !f->required()) {
            f->setRequired(true);
            m_exigidos.append(campo);
        }
    };
    const bool pessoa = texto(ds, u"CLI_TIPO"_s) == u"F"_s;
    for (const ExigenciaCliente& e : kExigencias)
        if ((!e.soPessoaFisica || pessoa) && parametro(e.parametro))
            for (const QString& c : e.campos)
                exige(c);
    const QString civil = texto(ds, u"CLI_ESTADOCIVIL"_s);
    if (pessoa && parametro(234) && (civil == u"C"_s || civil == u"J"_s))
        exige(u"COJ_CODIGO"_s);
    // 4. The cellphones.
    for (const QString& c : {u"CLI_CELULAR"_s, u"CLI_CELULAR2"_s})
        if (Field* f = ds.findField(c); f && !f->isNull() && !temDigito(f->asString()))
            f->clear();
    if (Field* f = ds.findField(u"CLI_CELULAR"_s); f && !f->isNull()) {
        const QString junto1 = juntaBrancos(f->asString());
        if (junto1 != f->asString())
            f->setValue(junto1);
    }
    if (parametro(148)) {
        const double valor = valorParametro(148);
        if (valor <= 1) {
            exige(u"CLI_CELULAR"_s);
            // 5. A first cellphone that cannot be one.
            const QString msg = celularImplausivel(texto(ds, u"CLI_CELULAR"_s));
            if (!msg.isEmpty())
                return recusa(msg, u"CLI_CELULAR"_s);
        } else if (valor == 2) {
            exige(u"CLI_CELULAR2"_s);
        }
    }
    // 7. The income.
    if (parametro(199)) {
        Field* renda = ds.findField(u"CLI_RENDA"_s);
        if (!renda || renda->asCurrency() <= Currency())
            return recusa(u"VALOR RENDA não preenchida"_s, u"CLI_RENDA"_s);
    }
    // 9. Every required field.
    if (const Field* falta = ds.firstMissingRequired()) {
        m_foco = falta->name();
        if (!VerificaCamposObrigatorios(ds))
            return false;
    }
    // 10. A moved address loses its coordinates.
    const bool alterando = m_modo == Modo::Alteracao;
    if (alterando && m_endereco.size() == 4) {
        const QStringList agora{texto(ds, u"CLI_CEP"_s), texto(ds, u"CLI_ENDERECO"_s), texto(ds, u"CLI_NUMERO"_s),
                                texto(ds, u"MUN_CODIGO"_s)};
        if (agora != m_endereco) {
            poe(ds, "CLI_LATITUDE", QVariant());
            poe(ds, "CLI_LONGITUDE", QVariant());
        }
    }
    // 11. One apply for the customer and its details; a refusal keeps what was typed.
    if (!aplica())
        return false;
    // 13. A customer without a commercial reference when the store asks for one.
    if (parametro(235) && registro().detail(u"Refe"_s).isEmpty()) {
        adicionar(Satelite::Referencias);
        MostraMensagem(u"Nenhuma Referência Comercial Informada!"_s);
    }
    return true;
}

bool ServicoClientes::aplica()
{
    Dataset& ds = cds();
    const Modo antes = m_modo;
    m_modo = Modo::Cabecalho;
    try {
        gravaRegistro(ds);
    } catch (const UserError& e) {
        m_modo = antes;
        MostraErroGravacao(ds, e.cause().isEmpty() ? e.message() : e.cause());
        if (ds.state() == Dataset::State::Browse && ds.hasCurrent())
            ds.edit();
        return false;
    }
    m_ultimo = ds.fieldByName(u"CLI_CODIGO"_s).asLargeInt();
    liberaMarcas();
    return true;
}

bool ServicoClientes::gravarResumido()
{
    Dataset& ds = cds();
    Field& doc = ds.fieldByName(u"CLI_CPF_CNPJ"_s);
    if (doc.asString().trimmed().isEmpty() && !doc.isNull())
        doc.clear();
    if (!doc.isNull() && !ValidaCPFCNPJ(doc.asString().trimmed()))
        return recusa(u"CPF/CNPJ inválido!"_s, u"CLI_CPF_CNPJ"_s);
    if (const Field* falta = ds.firstMissingRequired()) {
        m_foco = falta->name();
        if (!VerificaCamposObrigatorios(ds))
            return false;
    }
    return aplica();
}

void ServicoClientes::desfazer()
{
    m_modo = Modo::Cabecalho;
    CancelaAlteracoes(cds());
    liberaMarcas();
}

bool ServicoClientes::excluir()
{
    Dataset& ds = cds();
    if (!RegistroSelecionado(ds))
        return false;
    if (!autoriza(34, u"Requer Senha. Perfil Usuário 34. Enter Continua"_s))
        return false;
    return ExcluirRegistro(ds);
}

bool ServicoClientes::avisoAtualizacao()
{
    Dataset& ds = cds();
    if (ds.isEmpty())
        return false;
    const QDate alteracao = ds.fieldByName(u"CLI_DATAALTERACAO"_s).asDate();
    const QDate hoje = m_amb.dataServidor ? m_amb.dataServidor() : QDate::currentDate();
    const qint64 dias = alteracao.isValid() ? alteracao.daysTo(hoje) : 0;
    const double limite = valorParametro(228);
    if (limite <= 0 || dias < limite || ds.fieldByName(u"CLI_CODIGO"_s).asLargeInt() <= 1)
        return false;
    MostraMensagem(u"Atualize o Cadastro. O cliente está a "_s + FormataInteiro(dias) + u" sem atualização"_s);
    return true;
}

bool ServicoClientes::localizaCodigo(qint64 codigo, bool avisaNaoLocalizado)
{
    Dataset& ds = cds();
    ds.disableControls();
    abre(codigo);
    m_ultimo = codigo;
    avisoAtualizacao();
    ds.enableControls();
    if (ds.isEmpty()) {
        if (avisaNaoLocalizado)
            MostraMensagem(u"Código Não Localizado"_s);
        return false;
    }
    return true;
}

bool ServicoClientes::pesquisaModelo()
{
    const QString linha(18, u'=');
    const QChar fim = m_amb.resumido ? u'\r' : u'\n';
    QString prompt = linha + fim;
    const QList<const char*> itens =
        m_amb.resumido ? QList<const char*>{"1 - Código", "2 - CPF/CNPJ", "3 - 1o. Celular", "4 - 2o. Celular", "9 - Sair"}
                       : QList<const char*>{"1 - Código", "2 - CPF/CNPJ", "3 - RG/IE/IPR", "4 - Telefone",
                                            "5 - 1o. Celular", "6 - 2o. Celular", "9 - Sair"};
    for (const char* item : itens)
        prompt += QString::fromUtf8(item).leftJustified(18, u' ') + fim;
    prompt += linha + fim + u"Informe o Modelo: "_s;
    const std::optional<QString> modelo = PedeTexto(u"Pesquisas"_s, prompt, u"1"_s);
    if (!modelo || modelo->trimmed() == u"9"_s)
        return false;
    const std::optional<QString> numero = PedeTexto(u"Localiza"_s, u"Informe o Número:"_s);
    if (!numero)
        return false;
    int m = modelo->trimmed().toInt();
    if (m_amb.resumido && (m == 3 || m == 4))
        m += 2;  // its keys 3 and 4 are the cellphones
    else if (m_amb.resumido && m > 4)
        return false;
    return localizaModelo(m, numero->trimmed());
}

bool ServicoClientes::localizaModelo(int modelo, const QString& numero)
{
    if (modelo == 1) {
        bool ok = false;
        const qint64 codigo = numero.toLongLong(&ok);
        return localizaCodigo(ok ? codigo : 0);
    }
    struct Busca { int modelo; const char* coluna; const char* naoLocalizado; };
    static const Busca kBuscas[] = {
        {2, "CLI_CPF_CNPJ", "CPF/CNPJ não localizado"}, {3, "CLI_IDENTIDADE", "DOCUMENTO não localizado"},
        {4, "CLI_FONE", "TELEFONE não localizado"},     {5, "CLI_CELULAR", "CELULAR não localizado"},
        {6, "CLI_CELULAR2", "CELULAR não localizado"},
    };
    for (const Busca& b : kBuscas) {
        if (b.modelo != modelo)
            continue;
        // The column is one of the table above; the typed text is bound.
        const QString achado = primeiroValor(
            m_registros.conexao(),
            u"SELECT FIRST 1 CLI_CODIGO FROM CLIENTES WHERE %1 = :VALOR"_s.arg(QString::fromLatin1(b.coluna)),
            QList<QPair<QString, QVariant>>{{u"VALOR"_s, numero}});
        const qint64 codigo = achado.isEmpty() ? -1 : achado.toLongLong();
        abre(codigo);
        if (codigo <= 0 || cds().isEmpty()) {
            MostraMensagem(QString::fromUtf8(b.naoLocalizado));
            return false;
        }
        m_ultimo = codigo;
        return true;
    }
    return false;
}

bool ServicoClientes::corrigeCpfCnpj()
{
    Dataset& ds = cds();
    if (editando()) {
        MostraMensagem(u"Tabela de Cliente está em modo de edição"_s);
        return false;
    }
    if (!ds.active() || ds.isEmpty())
        return false;
    const QString atual = texto(ds, u"CLI_CPF_CNPJ"_s).trimmed();
    if (!atual.isEmpty() && ValidaCPFCNPJ(atual)) {
        if (atual.size() == 11)
            MostraMensagem(u"CPF já está correto"_s);
        else if (atual.size() == 14)
            MostraMensagem(u"CNPJ já está correto"_s);
        return false;
    }
    const std::optional<QString> digitado = PedeTexto(u"Digitação: "_s, u"CPF/CNPJ:"_s);
    if (!digitado)
        return false;
    const QString novo = digitado->trimmed();
    if (!ValidaCPFCNPJ(novo)) {
        if (novo.size() == 11)
            MostraMensagem(u"CPF inválido!"_s);
        else if (novo.size() == 14)
            MostraMensagem(u"CNPJ inválido!"_s);
        return false;
    }
    try {
        ds.edit();
        ds.fieldByName(u"CLI_CPF_CNPJ"_s).setValue(novo);
        gravaRegistro(ds);
    } catch (const UserError& e) {
        CancelaAlteracoes(ds);
        MostraMensagem(e.cause().isEmpty() ? e.message() : e.message() + u"\r"_s + e.cause());
        return false;
    }
    // The corrected customer goes back to the opener, not a fixed code.
    m_ultimo = ds.fieldByName(u"CLI_CODIGO"_s).asLargeInt();
    return true;
}

namespace {

// What tells one customer list's cycle from another's.
struct CicloSatelite {
    const char* stem;
    int direito;            // the right deleting (and, for limits, adding and changing) needs
    bool direitoEmTudo;     // the right is asked for adding and changing too
    const char* aviso;      // shown before the supervisor's password (nullptr: nothing)
    const char* foco;       // the box a new or changed row starts in
    const char* maisUm;     // asked after saving a new row
    bool excluiPerguntando; // the two confirmations before deleting
};

const CicloSatelite kCiclos[] = {
    {"Refe", 34, false, nullptr, "REF_CODIGO", "Lança mais uma referência?", true},
    {"Cont", 34, false, nullptr, "CTC_NOME", "Adiciona mais contato? ", true},
    {"Lipa", 38, true, "Requer Senha. Perfil Usuário 38. Enter Continua", "LOJ_CODIGO", "Adiciona mais um limite ?",
     false},
};

const CicloSatelite& cicloDe(ServicoClientes::Satelite s) { return kCiclos[int(s)]; }

}  // namespace

Dataset& ServicoClientes::detalhe(Satelite s) { return registro().detail(QString::fromLatin1(cicloDe(s).stem)); }

bool ServicoClientes::editando(Satelite s) const
{
    return m_modos[int(s)] != u"Cabeçalho"_s;
}

bool ServicoClientes::adicionar(Satelite s)
{
    const CicloSatelite& c = cicloDe(s);
    if (!RegistroSelecionado(cds()) || editando())
        return false;
    if (c.direitoEmTudo && !autoriza(c.direito, QString::fromUtf8(c.aviso)))
        return false;
    Dataset& ds = detalhe(s);
    m_modos[int(s)] = u"Inclusão"_s;
    ds.append();
    ds.fieldByName(u"CLI_CODIGO"_s).setValue(cds().fieldByName(u"CLI_CODIGO"_s).value());
    if (s == Satelite::Referencias)
        ds.fieldByName(u"RFC_VRCOMPROMETIDO"_s).setValue(0);
    m_foco = QString::fromLatin1(c.foco);
    return true;
}

bool ServicoClientes::alterar(Satelite s)
{
    const CicloSatelite& c = cicloDe(s);
    Dataset& ds = detalhe(s);
    if (!RegistroSelecionado(cds()) || editando() || !RegistroSelecionado(ds))
        return false;
    if (c.direitoEmTudo && !autoriza(c.direito, QString::fromUtf8(c.aviso)))
        return false;
    m_modos[int(s)] = u"Alteração"_s;
    ds.edit();
    m_foco = QString::fromLatin1(c.foco);
    return true;
}

bool ServicoClientes::excluir(Satelite s)
{
    const CicloSatelite& c = cicloDe(s);
    Dataset& ds = detalhe(s);
    if (!RegistroSelecionado(cds()) || editando() || !RegistroSelecionado(ds))
        return false;
    if (!autoriza(c.direito, c.aviso ? QString::fromUtf8(c.aviso) : QString()))
        return false;
    try {
        if (c.excluiPerguntando)
            return ExcluirRegistro(ds);
        ds.remove();
        gravaRegistro(cds());
    } catch (const UserError& e) {
        CancelaAlteracoes(ds);
        MostraErroGravacao(cds(), e.cause().isEmpty() ? e.message() : e.cause());
        return false;
    }
    return true;
}

bool ServicoClientes::gravar(Satelite s)
{
    const CicloSatelite& c = cicloDe(s);
    Dataset& ds = detalhe(s);
    if (ds.state() != Dataset::State::Insert && ds.state() != Dataset::State::Edit)
        return false;
    if (!VerificaCamposObrigatorios(ds))
        return false;
    const bool incluindo = m_modos[int(s)] == u"Inclusão"_s;
    m_modos[int(s)] = u"Cabeçalho"_s;
    try {
        ds.post();
        gravaRegistro(cds());
    } catch (const UserError& e) {
        CancelaAlteracoes(ds);
        MostraErroGravacao(cds(), e.cause().isEmpty() ? e.message() : e.cause());
        return false;
    }
    if (incluindo && PerguntaConfirmacao(QString::fromUtf8(c.maisUm)) == MsgAnswer::Sim)
        adicionar(s);
    return true;
}

void ServicoClientes::desfazer(Satelite s)
{
    m_modos[int(s)] = u"Cabeçalho"_s;
    CancelaAlteracoes(detalhe(s));
    // A store that asks for a reference does not let the customer leave without one.
    if (s == Satelite::Referencias && parametro(235) && detalhe(s).isEmpty())
        adicionar(s);
}

bool ServicoClientes::pesquisaAniversariantes(const QDate& data)
{
    // Day and month bound: 29 February finds only those born on it.
    Dataset& ds = m_registros.consulta(
        u"cdsAniv"_s,
        u"SELECT CLI_CODIGO, CLI_NOME, CLI_FANTASIA, CLI_FONE, CLI_CELULAR, CLI_CELULAR2, CLI_DATANASC, "
        u"COUNT(*) OVER () AS CLI_QTDANIV FROM CLIENTES WHERE EXTRACT(DAY FROM CLI_DATANASC) = :DIA AND "
        u"EXTRACT(MONTH FROM CLI_DATANASC) = :MES ORDER BY CLI_NOME, CLI_DATANASC"_s,
        QString(), QString(), {{u"DIA"_s, data.day()}, {u"MES"_s, data.month()}});
    m_aniversariantes = &ds;
    if (ds.isEmpty()) {
        MostraMensagem(u"Busca sem resultado!"_s);
        return false;
    }
    return true;
}

std::optional<Currency> ServicoClientes::creditoRestante()
{
    if (!RegistroSelecionado(cds()))
        return std::nullopt;
    return ::creditoRestante(m_registros.conexao(), cds().fieldByName(u"CLI_CODIGO"_s).asLargeInt(),
                             cds().fieldByName(u"CLI_LIMITE"_s).asCurrency());
}

bool ServicoClientes::fiador()
{
    if (!RegistroSelecionado(cds()))
        return false;
    if (editando()) {
        MostraMensagem(u"CLIENTE está em modo de edição"_s);
        return false;
    }
    const qint64 codigo = texto(cds(), u"FIA_CODIGO"_s).toLongLong();
    if (codigo < 1) {
        MostraMensagem(u"CLIENTE não possui fiador"_s);
        return false;
    }
    if (!abre(codigo)) {
        MostraMensagem(u"Fiador não localizado!"_s);
        return false;
    }
    return true;
}

bool ServicoClientes::saudacaoAniversario()
{
    Dataset& ds = cds();
    if (!RegistroSelecionado(ds))
        return false;
    static const QRegularExpression naoDigito(u"[^0-9,]"_s);
    QString fone = texto(ds, u"CLI_CELULAR"_s).remove(naoDigito);
    if (fone.isEmpty())
        fone = texto(ds, u"CLI_CELULAR2"_s).remove(naoDigito);
    if (fone.size() != 10 && fone.size() != 11) {
        MostraMensagem(u"Cliente sem Telefone de WhatsApp."_s);
        return false;
    }
    const QString extra = PedeTexto(u"Mensagem Extra"_s, u"Informe o Texto: "_s).value_or(QString());
    const int loja = ds.fieldByName(u"LOJ_CODIGO"_s).asInteger();
    QString modelo;
    if (!m_amb.modeloSaudacao.trimmed().isEmpty())
        modelo = primeiroValor(m_registros.conexao(),
                               u"SELECT CAR_TEXTO FROM CARTASCOBRANCAS WHERE CAR_NUMERO = :NUMERO"_s,
                               QList<QPair<QString, QVariant>>{{u"NUMERO"_s, m_amb.modeloSaudacao.trimmed()}});
    const QString mensagem = mensagemAniversario(
        modelo, extra, daLoja(m_registros, loja, u"LOJ_FANTASIA"_s).toString(),
        daLoja(m_registros, loja, u"LOJ_CELULAR"_s).toString(), daLoja(m_registros, loja, u"LOJ_FONE"_s).toString());
    const QString link = linkConversa(m_amb.enderecoConversa, u"55"_s + fone, mensagem);
    if (!m_amb.abreLink || !m_amb.abreLink(link))
        return false;
    MostraMensagem(u"Mensagem Enviada com sucesso."_s);
    return true;
}

bool ServicoClientes::geolocaliza()
{
    Dataset& ds = cds();
    if (!RegistroSelecionado(ds))
        return false;
    const QVariant municipio = ds.fieldByName(u"MUN_CODIGO"_s).value();
    const QString cidade = municipio.isNull() ? QString()
                                              : primeiroValor(m_registros.conexao(),
                                                              u"SELECT MUN_NOME FROM MUNICIPIOS WHERE MUN_CODIGO = :CODIGO"_s,
                                                              municipio);
    const QString endereco = texto(ds, u"CLI_ENDERECO"_s) + u" "_s + texto(ds, u"CLI_NUMERO"_s) + u", "_s
                             + texto(ds, u"CLI_BAIRRO"_s) + u", "_s + cidade + u", "_s + texto(ds, u"CLI_UF"_s)
                             + u", "_s + texto(ds, u"CLI_CEP"_s);
    const auto achado = m_amb.geocodifica ? m_amb.geocodifica(endereco) : std::nullopt;
    if (!achado) {
        MostraMensagem(u"Geolocalização não encontrada"_s);
        return false;
    }
    const auto seis = [](double v) { return *Decimal::parse(QString::number(v, 'f', 6)); };
    const bool emEdicao = editando();
    try {
        if (!emEdicao)
            ds.edit();
        ds.fieldByName(u"CLI_LATITUDE"_s).setAsDecimal(seis(achado->first));
        ds.fieldByName(u"CLI_LONGITUDE"_s).setAsDecimal(seis(achado->second));
        if (emEdicao)
            return true;  // saved with the customer
        gravaRegistro(ds);
    } catch (const UserError& e) {
        CancelaAlteracoes(ds);
        MostraErroGravacao(ds, e.cause().isEmpty() ? e.message() : e.cause());
        return false;
    }
    MostraMensagem(u"Geolocalização efetuada com sucesso"_s);
    return true;
}

namespace {
QString pastaClientes(const QString& base)
{
    if (base.trimmed().isEmpty())
        return {};
    const QString pasta = Paths::resolve(base, u"Clientes"_s);
    return QDir(pasta).exists() ? pasta : QString();
}
}  // namespace

QStringList ServicoClientes::documentos()
{
    const QString pasta = pastaClientes(m_amb.pastaDocumentos);
    if (pasta.isEmpty() || cds().isEmpty())
        return {};
    const QString inicio = ds_codigo(cds()) + u"-"_s;
    QStringList r;
    for (const QString& nome : QDir(pasta).entryList(QDir::Files, QDir::Name | QDir::IgnoreCase))
        if (nome.startsWith(inicio, Qt::CaseInsensitive) && nome.mid(inicio.size()).contains(u'.'))
            r.append(nome.toUpper());
    return r;
}

QString ServicoClientes::foto()
{
    const QString pasta = pastaClientes(m_amb.pastaDocumentos);
    if (pasta.isEmpty() || cds().isEmpty())
        return {};
    const QString codigo = ds_codigo(cds());
    for (const char* ext : {".BMP", ".JPG", ".JPEG", ".PNG", ".TIF"}) {
        const QString arquivo = Paths::resolve(pasta, codigo + QLatin1String(ext));
        if (QFileInfo(arquivo).isFile())
            return arquivo;
    }
    return {};
}

QString ServicoClientes::caminhoDocumento(const QString& nome)
{
    // Only a listed name: a typed or stale one cannot lead out of the customers' folder.
    if (nome.isEmpty() || !documentos().contains(nome))
        return {};
    return Paths::resolve(pastaClientes(m_amb.pastaDocumentos), nome);
}

bool ServicoClientes::consultaCep(PostalCodeLookup& servico)
{
    if (!servico.online()) {
        MostraMensagem(u"PC sem Internet. Tente Novamente."_s);
        return false;
    }
    static const QRegularExpression naoDigito(u"\\D"_s);
    Dataset& ds = cds();
    QString cep = ds.active() ? texto(ds, u"CLI_CEP"_s).remove(naoDigito) : QString();
    if (cep.isEmpty()) {
        const std::optional<QString> digitado = PedeTexto(u"CEP"_s, u"Informe o Número do CEP:"_s);
        if (!digitado)
            return false;
        cep = QString(*digitado).remove(naoDigito);
    }
    if (cep.size() != 8) {
        MostraMensagem(u"CEP inválido"_s);
        return false;
    }
    QList<EnderecoCep> achados;
    try {
        achados = servico.consulta(cep);
    } catch (const UserError& e) {
        MostraMensagem(e.message());
        return false;
    }
    if (achados.isEmpty() || !editando()) {
        MostraMensagem(textoEnderecosCep(achados));
        return !achados.isEmpty();
    }
    const EnderecoCep& e = achados.first();
    try {
        poe(ds, "CLI_ENDERECO", (e.tipoLogradouro + u" "_s + e.logradouro).trimmed());
        poe(ds, "CLI_COMPL_ENDERECO", e.complemento);
        poe(ds, "CLI_BAIRRO", e.bairro);
        if (!e.codigoIbge.isEmpty())
            poe(ds, "MUN_CODIGO", e.codigoIbge.toLongLong());
        poe(ds, "CLI_UF", e.uf);
    } catch (const UserError& erro) {
        MostraMensagem(erro.message());
        return false;
    }
    return true;
}

bool ServicoClientes::termoLgpd(const std::function<bool()>& previa)
{
    Dataset& ds = cds();
    if (!RegistroSelecionado(ds))
        return false;
    const bool impresso = texto(ds, u"CLI_IMPRIMIULGPD"_s) == u"S"_s;
    if (impresso && PerguntaConfirmacao(u"Imprime Novamente? "_s) != MsgAnswer::Sim)
        return false;
    // A preview that did not open records nothing.
    if (!previa || !previa())
        return false;
    if (impresso)
        return true;
    try {
        ds.edit();
        ds.fieldByName(u"CLI_IMPRIMIULGPD"_s).setValue(u"S"_s);
        gravaRegistro(ds);
    } catch (const UserError& e) {
        CancelaAlteracoes(ds);
        MostraErroGravacao(ds, e.cause().isEmpty() ? e.message() : e.cause());
        return false;
    }
    return true;
}

void ServicoClientes::preencheHistorico(Dataset& hisc)
{
    // Emptied: created afresh (its fields stay).
    hisc.close();
    hisc.createDataSet();
    Dataset& ds = cds();
    if (!RegistroSelecionado(ds))
        return;
    const qint64 cliente = ds.fieldByName(u"CLI_CODIGO"_s).asLargeInt();
    const QDate hoje = m_amb.dataServidor ? m_amb.dataServidor() : QDate::currentDate();
    Dataset& rec = m_registros.consulta(
        u"qrHistoricoReceber"_s,
        u"SELECT COUNT(*) AS QTD, COALESCE(SUM(REC_VALOR), 0) AS TOTAL, "
        u"COALESCE(SUM(IIF(REC_DATAVENC < :HOJE, 1, 0)), 0) AS QTDVENC, "
        u"COALESCE(SUM(IIF(REC_DATAVENC < :HOJE, REC_VALOR, 0)), 0) AS TOTVENC FROM CONTASRECEBER "
        u"WHERE CLI_CODIGO = :CLIENTE AND REC_SITUACAO = :SITUACAO"_s,
        QString(), QString(), {{u"CLIENTE"_s, cliente}, {u"SITUACAO"_s, u"A"_s}, {u"HOJE"_s, hoje}});
    Dataset& ven = m_registros.consulta(
        u"qrHistoricoVendas"_s,
        u"SELECT COUNT(*) AS QTD, MAX(VEN_TOTALLIQUIDO) AS MAIOR, MIN(VEN_TOTALLIQUIDO) AS MENOR, "
        u"MAX(VEN_NUMERO) AS NUMMAIOR, MIN(VEN_NUMERO) AS NUMMENOR, MAX(VEN_DATA) AS ULTIMA, MIN(VEN_DATA) AS PRIMEIRA "
        u"FROM VENDAS WHERE CLI_CODIGO = :CLIENTE AND SIT_CODIGO IN (:S1, :S2) AND VEN_TIPO IN (:T1, :T2, :T3, :T4)"_s,
        QString(), QString(),
        {{u"CLIENTE"_s, cliente}, {u"S1"_s, 1}, {u"S2"_s, 2}, {u"T1"_s, u"I"_s}, {u"T2"_s, u"E"_s},
         {u"T3"_s, u"C"_s}, {u"T4"_s, u"S"_s}});
    const auto valor = [](Dataset& d, const QString& campo) { return FormataValor(d.fieldByName(campo).asCurrency()); };
    const auto data = [](Dataset& d, const QString& campo) {
        const QDate x = d.fieldByName(campo).asDate();
        return x.isValid() ? x.toString(u"dd/MM/yyyy"_s) : QString();
    };
    const QList<QPair<QString, QString>> linhas = {
        {u"QTD. DE TÍTULOS ABERTOS"_s, rec.fieldByName(u"QTD"_s).asString()},
        {u"VALOR EM ABERTO"_s, valor(rec, u"TOTAL"_s)},
        {u"QTD. DE TÍTULOS VENCIDOS"_s, rec.fieldByName(u"QTDVENC"_s).asString()},
        {u"VALOR VENCIDO"_s, valor(rec, u"TOTVENC"_s)},
        {u"QTD. DE VENDAS REALIZADA"_s, ven.fieldByName(u"QTD"_s).asString()},
        {u"VALOR MAIOR VENDA"_s, valor(ven, u"MAIOR"_s)},
        {u"VALOR MENOR VENDA"_s, valor(ven, u"MENOR"_s)},
        {u"NÚMERO MAIOR VENDA"_s, QString::number(ven.fieldByName(u"NUMMAIOR"_s).asLargeInt())},
        {u"NÚMERO MENOR VENDA"_s, QString::number(ven.fieldByName(u"NUMMENOR"_s).asLargeInt())},
        {u"DATA ÚLTIMA VENDA"_s, data(ven, u"ULTIMA"_s)},
        {u"DATA PRIMEIRA VENDA"_s, data(ven, u"PRIMEIRA"_s)},
    };
    for (const auto& [descricao, v] : linhas) {
        hisc.append();
        hisc.fieldByName(u"HCL_DESCRICAO"_s).setValue(descricao);
        hisc.fieldByName(u"HCL_VALOR"_s).setValue(v);
        hisc.post();
    }
    hisc.first();
}

QStringList ServicoClientes::rotulosLoja()
{
    const int loja = m_registros.contexto().lojaLogada ? m_registros.contexto().lojaLogada() : 0;
    const auto c = [&](const char* coluna) { return daLoja(m_registros, loja, QString::fromLatin1(coluna)).toString(); };
    return {u"LOJA: "_s + QString::number(loja) + u" - "_s + c("LOJ_FANTASIA") + u" - "_s + c("LOJ_NOMEABR"),
            u"ENDEREÇO: "_s + c("LOJ_ENDERECO") + u" - BAIRRO: "_s + c("LOJ_BAIRRO"),
            u"FONE: "_s + c("LOJ_FONE") + u" - CEL: "_s + c("LOJ_CELULAR") + u" - EMAIL: "_s + c("LOJ_EMAIL")};
}
