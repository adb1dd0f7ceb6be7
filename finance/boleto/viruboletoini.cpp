// The boleto component's INI document: settings and new slips read, settings and the return
// data of the slips written. One INI class (core/inifile.h) serves it, as every INI file.
#include "core/inifile.h"
#include "core/win1252.h"
#include "finance/boleto/boletotexto.h"
#include "finance/boleto/eviruboleto.h"
#include "finance/boleto/viruboleto.h"
#include "finance/boleto/viruboletofc.h"

#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QStringDecoder>
#include <QTemporaryDir>

#include <span>

using namespace BoletoTexto;

namespace {

// Typed reads with the component's defaults: an absent key or an unreadable value gives the default.
class Leitor {
public:
    explicit Leitor(const IniFile& ini) : m_ini(ini) {}

    bool existe(const QString& secao) const { return m_ini.sectionExists(secao); }
    bool temChave(const QString& secao, const QString& chave) const { return m_ini.valueExists(secao, chave); }
    QString texto(const QString& secao, const QString& chave, const QString& padrao = {}) const
    {
        return m_ini.readString(secao, chave, padrao);
    }
    int inteiro(const QString& secao, const QString& chave, int padrao) const
    {
        return m_ini.readInteger(secao, chave, padrao);
    }
    bool flag(const QString& secao, const QString& chave, bool padrao) const
    {
        return m_ini.readBool(secao, chave, padrao);
    }
    Currency valor(const QString& secao, const QString& chave, Currency padrao) const
    {
        const QString t = texto(secao, chave).trimmed();
        if (t.isEmpty())
            return padrao;
        const auto v = Currency::parse(t, QLatin1Char(','));
        return v ? *v : padrao;
    }
    QDate data(const QString& secao, const QString& chave, const QDate& padrao) const
    {
        const QString t = texto(secao, chave).trimmed();
        const QDate d = QDate::fromString(t, QStringLiteral("dd/MM/yyyy"));
        return d.isValid() ? d : padrao;
    }
    QStringList linhas(const QString& secao, const QString& chave) const
    {
        const QString t = texto(secao, chave);
        return t.isEmpty() ? QStringList() : t.split(QLatin1Char('|'));
    }
    template <class E>
    E enumeracao(const QString& secao, const QString& chave, E padrao) const
    {
        return E(inteiro(secao, chave, int(padrao)));
    }
    // A number past the enumeration's last value keeps the current choice.
    template <class E>
    E enumeracao(const QString& secao, const QString& chave, E padrao, E ultimo) const
    {
        const int v = inteiro(secao, chave, int(padrao));
        return v >= 0 && v <= int(ultimo) ? E(v) : padrao;
    }

private:
    const IniFile& m_ini;
};

QString dataIni(const QDate& d)
{
    // A date of 0 is the day zero of the date system.
    return (d.isValid() ? d : QDate(1899, 12, 30)).toString(QStringLiteral("dd/MM/yyyy"));
}

QString valorIni(Currency v)
{
    return FormataNumeroGeral(v).isEmpty() ? QStringLiteral("0") : FormataNumeroGeral(v);
}

// "\xHH" escapes of inline INI text become the characters of those codes.
QString desfazerEscapes(const QString& texto)
{
    static const QRegularExpression escape(QStringLiteral("\\\\x([0-9A-Fa-f]{2})"));
    QString out;
    qsizetype ultimo = 0;
    auto it = escape.globalMatch(texto);
    while (it.hasNext()) {
        const auto m = it.next();
        out += QStringView(texto).mid(ultimo, m.capturedStart() - ultimo);
        bool ok = false;
        const int codigo = m.captured(1).toInt(&ok, 16);
        out += ok ? fromWin1252(QByteArray(1, char(codigo))) : QStringLiteral(" ");
        ultimo = m.capturedEnd();
    }
    out += QStringView(texto).mid(ultimo);
    return out;
}

// The section of the `n`-th slip ([Titulo] stands for the first when [Titulo1] has no
// number); empty when the list of slips ends before it.
QString secaoTitulo(const Leitor& l, int n)
{
    QString s = QStringLiteral("Titulo%1").arg(n);
    if (n == 1 && l.texto(s, QStringLiteral("NumeroDocumento")).isEmpty())
        s = QStringLiteral("Titulo");
    const QString numeroDocumento = l.texto(s, QStringLiteral("NumeroDocumento"));
    return numeroDocumento.isEmpty() || numeroDocumento == QLatin1String("FIM") ? QString() : s;
}

// Keys holding an enumeration by number, with the last number each one knows.
struct ChaveEnumeracao {
    const char* chave;
    int ultimo;
};

constexpr ChaveEnumeracao kEnumeracoesCedente[] = {
    {"CaracTitulo", int(TVIRuCaracTitulo::tcDiretaEspecial)},
    {"TipoCarteira", int(TVIRuTipoCarteira::tctEletronica)},
    {"IdentDistribuicao", int(TVIRuIdentDistribuicao::tbClienteDistribui)},
    {"IntegradoraBoleto", int(TVIRuIntegradoraBoleto::tibKobana)},
    {"PIX.TipoChavePIX", int(TVIRuPIXTipoChave::tchAleatoria)},
    {"LAYOUTBOL", int(TVIRuBolLayOut::lCarneA5)},
    {"RespEmis", int(TVIRuResponEmissao::tbBancoPreEmite)},
};
constexpr ChaveEnumeracao kEnumeracoesArquivos[] = {{"LogNivel", int(TNivelLog::logParanoico)}};
constexpr ChaveEnumeracao kEnumeracoesWebService[] = {{"Ambiente", int(TTipoAmbienteWS::tawsSandBox)}};
constexpr ChaveEnumeracao kEnumeracoesConsulta[] = {
    {"IndicadorSituacaoBoleto", int(TVIRuIndicadorSituacaoBoleto::isbCancelado)},
};
constexpr ChaveEnumeracao kEnumeracoesTitulo[] = {
    {"Aceite", int(TVIRuAceiteTitulo::atNao)},
    {"Sacado.Pessoa", int(TVIRuPessoa::pNenhum)},
    {"Sacado.SacadoAvalista.Pessoa", int(TVIRuPessoa::pNenhum)},
    {"TipoDiasProtesto", int(TVIRuTipoDiasIntrucao::diUteis)},
    {"TipoDiasNegativacao", int(TVIRuTipoDiasIntrucao::diUteis)},
    {"TipoImpressao", int(TVIRuTipoImpressao::tipNormal)},
    {"TipoDesconto", int(TVIRuTipoDesconto::tdCancelamentoDesconto)},
    {"TipoDesconto2", int(TVIRuTipoDesconto::tdCancelamentoDesconto)},
    {"TipoDesconto3", int(TVIRuTipoDesconto::tdCancelamentoDesconto)},
    {"CodigoDesconto", int(TVIRuCodigoDesconto::cdPercentual)},
    {"CarteiraEnvio", int(TVIRuCarteiraEnvio::tceBancoEmail)},
    {"CodigoNegativacao", int(TVIRuCodigoNegativacao::cnNegativarUteis)},
    {"CodigoMoraJuros", int(TVIRuCodigoJuros::cjTaxaDiaria)},
    {"TipoPagamento", int(TTipo_Pagamento::tpSomente_Valor_Minimo)},
};

// A number past an enumeration's values would become a choice no code handles: the whole
// document is refused before any of it is applied. An absent or unreadable value reads as
// the default, as every other key.
void conferirEnumeracoes(const Leitor& l, const QString& secao, std::span<const ChaveEnumeracao> chaves)
{
    if (!l.existe(secao))
        return;
    for (const ChaveEnumeracao& c : chaves) {
        const QString chave = QString::fromLatin1(c.chave);
        const int v = l.inteiro(secao, chave, 0);
        if (v < 0 || v > c.ultimo)
            throw EVIRuBoleto(
                QStringLiteral("Valor inválido em [%1]: %2=%3").arg(secao, chave, l.texto(secao, chave).trimmed()));
    }
}

void conferirEnumeracoes(const Leitor& l)
{
    conferirEnumeracoes(l, QStringLiteral("CEDENTE"), kEnumeracoesCedente);
    conferirEnumeracoes(l, QStringLiteral("ARQUIVOS"), kEnumeracoesArquivos);
    conferirEnumeracoes(l, QStringLiteral("WEBSERVICE"), kEnumeracoesWebService);
    conferirEnumeracoes(l, QStringLiteral("ConsultaAPI"), kEnumeracoesConsulta);
    for (int n = 1;; ++n) {
        const QString s = secaoTitulo(l, n);
        if (s.isEmpty())
            break;
        conferirEnumeracoes(l, s, kEnumeracoesTitulo);
    }
}

}  // namespace

bool TVIRuBoleto::LerArqIni(const QString& iniBoletos)
{
    // The INI class reads files: inline text and files of other encodings go through a
    // temporary copy in the Windows code page.
    QString conteudo;
    const bool inline_ = iniBoletos.contains(QLatin1Char('[')) && iniBoletos.contains(QLatin1Char(']'))
        && iniBoletos.contains(QLatin1Char('='));
    if (inline_) {
        conteudo = fromWin1252(toWin1252(desfazerEscapes(iniBoletos)));
    } else {
        if (iniBoletos.isEmpty() || (iniBoletos.contains(QLatin1Char('<')) && iniBoletos.contains(QLatin1Char('>')))
            || iniBoletos.size() >= 255)
            throw EVIRuBoleto(QStringLiteral("String INI informada não é válida."));
        QFile arquivo(iniBoletos);
        if (!QFileInfo(iniBoletos).isFile() || !arquivo.open(QIODevice::ReadOnly))
            throw EVIRuBoleto(QStringLiteral("Arquivo: %1 não encontrado.").arg(iniBoletos));
        conteudo = DecodificarArquivoTexto(arquivo.readAll());
    }
    QTemporaryDir pasta;
    const QString caminho = pasta.path() + QStringLiteral("/boleto.ini");
    QFile copia(caminho);
    if (!pasta.isValid() || !copia.open(QIODevice::WriteOnly) || copia.write(toWin1252(conteudo)) < 0)
        throw EVIRuBoleto(QStringLiteral("Não foi possível ler o INI de boletos."));
    copia.close();
    const IniFile ini(caminho);
    const Leitor l(ini);
    conferirEnumeracoes(l);
    bool lido = false;

    // Beneficiary.
    const QString ced = QStringLiteral("CEDENTE");
    if (l.existe(ced)) {
        lido = true;
        TVIRuCedente& c = Cedente();
        const int tipoPessoa = l.inteiro(ced, QStringLiteral("TipoPessoa"), 1);
        c.setTipoInscricao(l.inteiro(ced, QStringLiteral("TipoInscricao"), tipoPessoa) == 0 ? TVIRuPessoa::pFisica
                                                                                             : TVIRuPessoa::pJuridica);
        c.Nome = l.texto(ced, QStringLiteral("Nome"), c.Nome);
        c.FantasiaCedente = l.texto(ced, QStringLiteral("FantasiaCedente"), c.FantasiaCedente);
        c.setCNPJCPF(l.texto(ced, QStringLiteral("CNPJCPF"), c.CNPJCPF()));
        c.Logradouro = l.texto(ced, QStringLiteral("Logradouro"), c.Logradouro);
        c.NumeroRes = l.texto(ced, QStringLiteral("Numero"), c.NumeroRes);
        c.Bairro = l.texto(ced, QStringLiteral("Bairro"), c.Bairro);
        c.Cidade = l.texto(ced, QStringLiteral("Cidade"), c.Cidade);
        c.CEP = l.texto(ced, QStringLiteral("CEP"), c.CEP);
        c.Complemento = l.texto(ced, QStringLiteral("Complemento"), c.Complemento);
        c.UF = l.texto(ced, QStringLiteral("UF"), c.UF);
        c.Telefone = l.texto(ced, QStringLiteral("Telefone"), c.Telefone);
        c.CodigoCedente = l.texto(ced, QStringLiteral("CodigoCedente"), c.CodigoCedente);
        c.Modalidade = l.texto(ced, QStringLiteral("MODALIDADE"), c.Modalidade);
        c.CodigoTransmissao = l.texto(ced, QStringLiteral("CODTRANSMISSAO"), c.CodigoTransmissao);
        c.Convenio = l.texto(ced, QStringLiteral("CONVENIO"), c.Convenio);
        c.CaracTitulo = l.enumeracao(ced, QStringLiteral("CaracTitulo"), c.CaracTitulo);
        c.TipoCarteira = l.enumeracao(ced, QStringLiteral("TipoCarteira"), c.TipoCarteira);
        // The file carries the code less one; an absent key keeps the code.
        c.TipoDocumento = l.inteiro(ced, QStringLiteral("TipoDocumento"), c.TipoDocumento - 1) + 1;
        c.DigitoVerificadorAgenciaConta = l.texto(ced, QStringLiteral("DigitoVerificadorAgenciaConta"),
                                                  c.DigitoVerificadorAgenciaConta);
        c.IdentDistribuicao = l.enumeracao(ced, QStringLiteral("IdentDistribuicao"), c.IdentDistribuicao);
        c.Operacao = l.texto(ced, QStringLiteral("Operacao"), c.Operacao);
        c.CodigoFlash = l.texto(ced, QStringLiteral("CodigoFlash"), c.CodigoFlash);
        c.IntegradoraBoleto = l.enumeracao(ced, QStringLiteral("IntegradoraBoleto"), c.IntegradoraBoleto);
        c.PIX.Chave = l.texto(ced, QStringLiteral("PIX.Chave"));
        c.PIX.TipoChavePIX = TVIRuPIXTipoChave(l.inteiro(ced, QStringLiteral("PIX.TipoChavePIX"), 0));
        if (m_fc)
            m_fc->LayOut = l.enumeracao(ced, QStringLiteral("LAYOUTBOL"), m_fc->LayOut);
        c.ResponEmissao = l.enumeracao(ced, QStringLiteral("RespEmis"), c.ResponEmissao);
    }

    // Component flags, read from [BANCO] when [BoletoConfig] exists, and again below.
    const QString banco = QStringLiteral("BANCO");
    auto lerFlags = [&] {
        PrefixArqRemessa = l.texto(banco, QStringLiteral("PrefixArqRemessa"), PrefixArqRemessa);
        Homologacao = l.flag(banco, QStringLiteral("Homologacao"), Homologacao);
        ImprimirMensagemPadrao = l.flag(banco, QStringLiteral("ImprimirMensagemPadrao"), ImprimirMensagemPadrao);
        LeCedenteRetorno = l.flag(banco, QStringLiteral("LeCedenteRetorno"), LeCedenteRetorno);
        LerNossoNumeroCompleto = l.flag(banco, QStringLiteral("LerNossoNumeroCompleto"), LerNossoNumeroCompleto);
        RemoveAcentosArqRemessa = l.flag(banco, QStringLiteral("RemoveAcentosArqRemessa"), RemoveAcentosArqRemessa);
    };
    if (l.existe(QStringLiteral("BoletoConfig")))
        lerFlags();

    if (l.existe(banco)) {
        lido = true;
        const int numero = l.inteiro(banco, QStringLiteral("Numero"), 0);
        const int tipo = l.inteiro(banco, QStringLiteral("TipoCobranca"), 0);
        const int indice = l.inteiro(banco, QStringLiteral("IndiceVIRu"), tipo);
        const QString local = l.texto(banco, QStringLiteral("LocalPagamento"));
        const QStringList orientacoes = l.linhas(banco, QStringLiteral("OrientacoesBanco"));
        lerFlags();
        if (l.temChave(banco, QStringLiteral("CNAB")))
            LayoutRemessa = l.inteiro(banco, QStringLiteral("CNAB"), 1) == 0 ? TVIRuLayoutRemessa::c240
                                                                             : TVIRuLayoutRemessa::c400;
        if (indice >= 1)
            m_banco->setTipoCobranca(TVIRuTipoCobranca(indice));
        else if (numero > 0)
            m_banco->setTipoCobranca(GetTipoCobranca(numero));
        if (m_banco->Nome().trimmed() == u"Não definido")
            throw EVIRuBoleto(QStringLiteral("Banco não definido ou não implementado no VIRuBoleto!"));
        if (!local.isEmpty())
            m_banco->setLocalPagamento(local);
        m_banco->CIP = l.texto(banco, QStringLiteral("CIP"), m_banco->CIP);
        if (!orientacoes.isEmpty())
            m_banco->setOrientacoesBanco(orientacoes);
        if (l.temChave(banco, QStringLiteral("CasasDecimaisMoraJuros")))
            m_banco->setCasasDecimaisMoraJuros(l.inteiro(banco, QStringLiteral("CasasDecimaisMoraJuros"),
                                                         m_banco->CasasDecimaisMoraJuros()));
        if (const int v = l.inteiro(banco, QStringLiteral("VersaoArquivo"), 0); v != 0)
            m_banco->setLayoutVersaoArquivo(v);
        if (const int v = l.inteiro(banco, QStringLiteral("VersaoLote"), 0); v > 0)
            m_banco->setLayoutVersaoLote(v);
        if (const QString d = l.texto(banco, QStringLiteral("DensidadeGravacao")); !d.isEmpty())
            m_banco->setDensidadeGravacao(d);
        if (const QString k = l.texto(banco, QStringLiteral("KeySoftwareHouse")); !k.isEmpty())
            KeySoftwareHouse = k;
    }

    const QString conta = QStringLiteral("CONTA");
    if (l.existe(conta)) {
        lido = true;
        TVIRuCedente& c = Cedente();
        c.setConta(l.texto(conta, QStringLiteral("Conta"), c.Conta()));
        c.ContaDigito = l.texto(conta, QStringLiteral("DigitoConta"), c.ContaDigito);
        c.setAgencia(l.texto(conta, QStringLiteral("Agencia"), c.Agencia()));
        c.AgenciaDigito = l.texto(conta, QStringLiteral("DigitoAgencia"), c.AgenciaDigito);
        c.DigitoVerificadorAgenciaConta = l.texto(conta, QStringLiteral("DigitoVerificadorAgenciaConta"),
                                                  c.DigitoVerificadorAgenciaConta);
    }

    const QString arquivos = QStringLiteral("ARQUIVOS");
    if (l.existe(arquivos)) {
        TVIRuArquivos& a = m_configuracoes.Arquivos;
        a.LogNivel = l.enumeracao(arquivos, QStringLiteral("LogNivel"), a.LogNivel);
        a.PathGravarRegistro = l.texto(arquivos, QStringLiteral("PathGravarRegistro"), a.PathGravarRegistro);
        a.NomeArquivoLog = l.texto(arquivos, QStringLiteral("NomeArquivoLog"), a.NomeArquivoLog);
    }

    const QString ws = QStringLiteral("WEBSERVICE");
    if (l.existe(ws)) {
        lido = true;
        TVIRuCedenteWS& cws = Cedente().CedenteWS;
        TVIRuWebService& w = m_configuracoes.WebService;
        cws.ClientID = l.texto(ws, QStringLiteral("ClientID"), cws.ClientID);
        cws.ClientSecret = l.texto(ws, QStringLiteral("ClientSecret"), cws.ClientSecret);
        cws.KeyUser = l.texto(ws, QStringLiteral("KeyUser"), cws.KeyUser);
        cws.IndicadorPix = l.flag(ws, QStringLiteral("IndicadorPix"), cws.IndicadorPix);
        cws.Scope = l.texto(ws, QStringLiteral("Scope"), cws.Scope);
        w.Ambiente = l.enumeracao(ws, QStringLiteral("Ambiente"), w.Ambiente);
        w.SSLHttpLib = l.enumeracao(ws, QStringLiteral("SSLHttpLib"), w.SSLHttpLib, TSSLHttpLib::httpIndy);
        w.SSLCryptLib = l.enumeracao(ws, QStringLiteral("SSLCryptLib"), w.SSLCryptLib, TSSLCryptLib::cryWinCrypt);
        w.SSLXmlSignLib = l.enumeracao(ws, QStringLiteral("SSLXmlSignLib"), w.SSLXmlSignLib, TSSLXmlSignLib::xsLibXml2);
        w.SSLType = l.enumeracao(ws, QStringLiteral("SSLType"), w.SSLType, TSSLType::LT_SSHv2);
        w.Senha = l.texto(ws, QStringLiteral("Senha"), w.Senha);
        if (l.temChave(ws, QStringLiteral("ArquivoCRT")))
            w.ArquivoCRT = l.texto(ws, QStringLiteral("ArquivoCRT"));
        if (l.temChave(ws, QStringLiteral("ArquivoKEY")))
            w.ArquivoKEY = l.texto(ws, QStringLiteral("ArquivoKEY"));
        if (l.temChave(ws, QStringLiteral("ArquivoPFX")))
            w.ArquivoPFX = l.texto(ws, QStringLiteral("ArquivoPFX"));
    }

    // Slips: [Titulo1], [Titulo2], ... ([Titulo] stands for the first when [Titulo1] has no number).
    if (l.existe(QStringLiteral("Titulo")) || l.existe(QStringLiteral("Titulo1"))) {
        if (m_banco->Nome().trimmed() == u"Não definido")
            throw EVIRuBoleto(QStringLiteral("Banco não definido ou não implementado no VIRuBoleto!"));
        const QDate hoje = Hoje();
        for (int n = 1;; ++n) {
            const QString s = secaoTitulo(l, n);
            if (s.isEmpty())
                break;
            const QString numeroDocumento = l.texto(s, QStringLiteral("NumeroDocumento"));
            lido = true;
            TVIRuTitulo& t = CriarTituloNaLista();
            const QStringList mensagem = l.linhas(s, QStringLiteral("Mensagem"));
            const QStringList detalhamento = l.linhas(s, QStringLiteral("Detalhamento"));
            const QStringList informativo = l.linhas(s, QStringLiteral("Informativo"));
            t.Aceite = l.enumeracao(s, QStringLiteral("Aceite"), TVIRuAceiteTitulo::atNao);
            t.Sacado.Pessoa = l.enumeracao(s, QStringLiteral("Sacado.Pessoa"), TVIRuPessoa::pOutras);
            t.OcorrenciaOriginal.Tipo = TVIRuTipoOcorrencia(
                std::clamp(l.inteiro(s, QStringLiteral("OcorrenciaOriginal.TipoOcorrencia"), 0), 0, kTiposOcorrencia - 1));
            t.setTipoDiasProtesto(l.enumeracao(s, QStringLiteral("TipoDiasProtesto"), TVIRuTipoDiasIntrucao::diCorridos));
            t.setTipoDiasNegativacao(l.enumeracao(s, QStringLiteral("TipoDiasNegativacao"), TVIRuTipoDiasIntrucao::diCorridos));
            t.OrgaoNegativador = l.texto(s, QStringLiteral("OrgaoNegativador"));
            t.TipoImpressao = l.enumeracao(s, QStringLiteral("TipoImpressao"), TVIRuTipoImpressao::tipNormal);
            t.TipoDesconto = l.enumeracao(s, QStringLiteral("TipoDesconto"), TVIRuTipoDesconto::tdNaoConcederDesconto);
            t.TipoDesconto2 = l.enumeracao(s, QStringLiteral("TipoDesconto2"), TVIRuTipoDesconto::tdNaoConcederDesconto);
            t.TipoDesconto3 = l.enumeracao(s, QStringLiteral("TipoDesconto3"), TVIRuTipoDesconto::tdNaoConcederDesconto);
            t.CodigoDesconto = l.enumeracao(s, QStringLiteral("CodigoDesconto"), TVIRuCodigoDesconto::cdSemDesconto);
            t.CarteiraEnvio = l.enumeracao(s, QStringLiteral("CarteiraEnvio"), TVIRuCarteiraEnvio::tceCedente);
            t.MultaValorFixo = l.flag(s, QStringLiteral("MultaValorFixo"), false);
            t.CodigoNegativacao = l.enumeracao(s, QStringLiteral("CodigoNegativacao"), TVIRuCodigoNegativacao::cnNaoProtestar);
            const QString local = l.texto(s, QStringLiteral("LocalPagamento"));
            t.setVencimento(l.data(s, QStringLiteral("Vencimento"), hoje));
            t.DataDocumento = l.data(s, QStringLiteral("DataDocumento"), hoje);
            t.DataProcessamento = l.data(s, QStringLiteral("DataProcessamento"), hoje);
            t.DataAbatimento = l.data(s, QStringLiteral("DataAbatimento"), {});
            t.DataDesconto = l.data(s, QStringLiteral("DataDesconto"), {});
            t.DataDesconto2 = l.data(s, QStringLiteral("DataDesconto2"), {});
            t.DataDesconto3 = l.data(s, QStringLiteral("DataDesconto3"), {});
            t.DataMoraJuros = l.data(s, QStringLiteral("DataMoraJuros"), {});
            t.DataMulta = l.data(s, QStringLiteral("DataMulta"), {});
            t.setDiasDeProtesto(l.inteiro(s, QStringLiteral("DiasDeProtesto"), 0));
            if (t.DiasDeProtesto() == 0)
                t.setDataProtesto(l.data(s, QStringLiteral("DataProtesto"), {}));
            t.setDiasDeNegativacao(l.inteiro(s, QStringLiteral("DiasDeNegativacao"), 0));
            if (t.DiasDeNegativacao() == 0)
                t.setDataNegativacao(l.data(s, QStringLiteral("DataNegativacao"), {}));
            t.DataBaixa = l.data(s, QStringLiteral("DataBaixa"), {});
            t.DataLimitePagto = l.data(s, QStringLiteral("DataLimitePagto"), {});
            if (!local.trimmed().isEmpty())
                t.LocalPagamento = local;
            t.NumeroDocumento = numeroDocumento;
            t.EspecieDoc = l.texto(s, QStringLiteral("Especie"), t.EspecieDoc);
            t.setCarteira(l.texto(s, QStringLiteral("Carteira")).trimmed());
            t.setNossoNumero(l.texto(s, QStringLiteral("NossoNumero")));
            t.NossoNumeroCorrespondente = l.texto(s, QStringLiteral("NossoNumeroCorrespondente"));
            t.setValorDocumento(l.valor(s, QStringLiteral("ValorDocumento"), t.ValorDocumento()));
            TVIRuSacado& p = t.Sacado;
            p.NomeSacado = l.texto(s, QStringLiteral("Sacado.NomeSacado"));
            p.Logradouro = l.texto(s, QStringLiteral("Sacado.Logradouro"));
            p.Numero = l.texto(s, QStringLiteral("Sacado.Numero"));
            p.Bairro = l.texto(s, QStringLiteral("Sacado.Bairro"));
            p.Complemento = l.texto(s, QStringLiteral("Sacado.Complemento"));
            p.Cidade = l.texto(s, QStringLiteral("Sacado.Cidade"));
            p.UF = l.texto(s, QStringLiteral("Sacado.UF"));
            p.CNPJCPF = SomenteNumeros(l.texto(s, QStringLiteral("Sacado.CNPJCPF")));
            p.CEP = SomenteNumeros(l.texto(s, QStringLiteral("Sacado.CEP")));
            p.Email = l.texto(s, QStringLiteral("Sacado.Email"), p.Email);
            t.EspecieMod = l.texto(s, QStringLiteral("EspecieMod"), t.EspecieMod);
            t.Mensagem = mensagem;
            t.Informativo = informativo;
            t.Detalhamento = detalhamento;
            t.Instrucao1 = l.texto(s, QStringLiteral("Instrucao1"), t.Instrucao1);
            t.Instrucao2 = l.texto(s, QStringLiteral("Instrucao2"), t.Instrucao2);
            t.Instrucao3 = l.texto(s, QStringLiteral("Instrucao3"), t.Instrucao3);
            t.setTotalParcelas(l.inteiro(s, QStringLiteral("TotalParcelas"), t.TotalParcelas()));
            t.setParcela(l.inteiro(s, QStringLiteral("Parcela"), t.Parcela()));
            t.ValorAbatimento = l.valor(s, QStringLiteral("ValorAbatimento"), t.ValorAbatimento);
            t.ValorDesconto = l.valor(s, QStringLiteral("ValorDesconto"), t.ValorDesconto);
            t.ValorDesconto2 = l.valor(s, QStringLiteral("ValorDesconto2"), t.ValorDesconto2);
            t.ValorDesconto3 = l.valor(s, QStringLiteral("ValorDesconto3"), t.ValorDesconto3);
            t.ValorMoraJuros = l.valor(s, QStringLiteral("ValorMoraJuros"), t.ValorMoraJuros);
            t.ValorIOF = l.valor(s, QStringLiteral("ValorIOF"), t.ValorIOF);
            t.ValorOutrasDespesas = l.valor(s, QStringLiteral("ValorOutrasDespesas"), t.ValorOutrasDespesas);
            t.SeuNumero = l.texto(s, QStringLiteral("SeuNumero"), t.SeuNumero);
            t.PercentualMulta = l.valor(s, QStringLiteral("PercentualMulta"), t.PercentualMulta);
            t.setCodigoMora(l.texto(s, QStringLiteral("CodigoMora"), QStringLiteral("1")));
            if (t.ValorMoraJuros > Currency() && t.CodigoMora() == QLatin1String("0"))
                t.setCodigoMora(QStringLiteral("1"));
            t.CodigoMoraJuros = l.enumeracao(s, QStringLiteral("CodigoMoraJuros"), TVIRuCodigoJuros::cjIsento);
            t.setCodigoGeracao(l.texto(s, QStringLiteral("CodigoGeracao"), QStringLiteral("2")));
            t.Competencia = l.texto(s, QStringLiteral("Competencia"), t.Competencia);
            t.ArquivoLogoEmp = l.texto(s, QStringLiteral("ArquivoLogoEmp"), t.ArquivoLogoEmp);
            t.Verso = l.flag(s, QStringLiteral("Verso"), false);
            TVIRuSacadoAvalista& av = p.SacadoAvalista;
            const QString a = QStringLiteral("Sacado.SacadoAvalista.");
            av.Pessoa = l.enumeracao(s, a + QStringLiteral("Pessoa"), TVIRuPessoa::pOutras);
            av.NomeAvalista = l.texto(s, a + QStringLiteral("NomeAvalista"));
            av.CNPJCPF = l.texto(s, a + QStringLiteral("CNPJCPF"));
            av.Logradouro = l.texto(s, a + QStringLiteral("Logradouro"));
            av.Numero = l.texto(s, a + QStringLiteral("Numero"));
            av.Complemento = l.texto(s, a + QStringLiteral("Complemento"));
            av.Bairro = l.texto(s, a + QStringLiteral("Bairro"));
            av.Cidade = l.texto(s, a + QStringLiteral("Cidade"));
            av.UF = l.texto(s, a + QStringLiteral("UF"));
            av.CEP = l.texto(s, a + QStringLiteral("CEP"));
            av.Email = l.texto(s, a + QStringLiteral("Email"));
            av.Fone = l.texto(s, a + QStringLiteral("Fone"));
            av.InscricaoNr = l.texto(s, a + QStringLiteral("InscricaoNr"));
            t.QrCode().emv = l.texto(s, QStringLiteral("QrCode.emv"));
            t.QrCode().url = l.texto(s, QStringLiteral("QrCode.url"));
            t.QrCode().txId = l.texto(s, QStringLiteral("QrCode.txId"));
            t.TipoPagamento = l.enumeracao(s, QStringLiteral("TipoPagamento"), TTipo_Pagamento::tpNao_Aceita_Valor_Divergente);
            t.QtdePagamentoParcial = l.inteiro(s, QStringLiteral("QtdePagamentoParcial"), 0);
            t.QtdeParcelas = l.inteiro(s, QStringLiteral("QtdeParcelas"), 0);
            t.ValorMinPagamento = l.valor(s, QStringLiteral("ValorMinPagamento"), t.ValorMinPagamento);
            t.ValorMaxPagamento = l.valor(s, QStringLiteral("ValorMaxPagamento"), t.ValorMaxPagamento);
            t.PercentualMinPagamento = l.valor(s, QStringLiteral("PercentualMinPagamento"), t.PercentualMinPagamento);
            t.PercentualMaxPagamento = l.valor(s, QStringLiteral("PercentualMaxPagamento"), t.PercentualMaxPagamento);

            // Invoices: [NFe<n>-1], [NFe<n>-2], ... ([NFe<n>] alone is the only one).
            if (l.existe(QStringLiteral("NFe%1").arg(n)) || l.existe(QStringLiteral("NFe%1-1").arg(n))) {
                for (int k = 1;; ++k) {
                    QString sn = QStringLiteral("NFe%1-%2").arg(n).arg(k);
                    if (k == 1 && !l.existe(sn))
                        sn = QStringLiteral("NFe%1").arg(n);
                    const QString chave = l.texto(sn, QStringLiteral("ChaveNFe"));
                    if (chave.isEmpty())
                        break;
                    TVIRuDadosNFe& nfe = t.CriarNFeNaLista();
                    nfe.ChaveNFe = chave;
                    nfe.NumNFe = l.texto(sn, QStringLiteral("NumNFe"));
                    nfe.ValorNFe = l.valor(sn, QStringLiteral("ValorNFe"), Currency());
                    nfe.EmissaoNFe = l.data(sn, QStringLiteral("EmissaoNFe"), {});
                    if (sn == QStringLiteral("NFe%1").arg(n))
                        break;
                }
            }
        }
    }

    const QString consulta = QStringLiteral("ConsultaAPI");
    if (l.existe(consulta)) {
        lido = true;
        TVIRuBoletoWSFiltroConsulta& f = m_configuracoes.WebService.Filtro();
        f.Clear();
        const QString indicador = l.texto(consulta, QStringLiteral("IndicadorSituacaoBoleto"), QStringLiteral("0"));
        if (indicador == QLatin1String("0"))
            throw EVIRuBoleto(QStringLiteral("Nenhum Indicador de Situacao definido para consulta!"));
        f.indicadorSituacao = TVIRuIndicadorSituacaoBoleto(indicador.toInt());
        const QString inicios[] = {l.texto(consulta, QStringLiteral("DataInicioMovimento"), QStringLiteral("0")).trimmed(),
                                   l.texto(consulta, QStringLiteral("DataInicioVencimento"), QStringLiteral("0")).trimmed(),
                                   l.texto(consulta, QStringLiteral("DataInicioRegistro"), QStringLiteral("0")).trimmed()};
        if (inicios[0] == QLatin1String("0") && inicios[1] == QLatin1String("0") && inicios[2] == QLatin1String("0"))
            throw EVIRuBoleto(QStringLiteral("Nenhuma Data Definida para Consulta!"));
        const QString finais[] = {QStringLiteral("DataFinalMovimento"), QStringLiteral("DataFinalVencimento"),
                                  QStringLiteral("DataFinalRegistro")};
        TVIRuDataPeriodo* periodos[] = {&f.dataMovimento, &f.dataVencimento, &f.dataRegistro};
        for (int i = 0; i < 3; ++i) {
            periodos[i]->DataInicio = QDate::fromString(inicios[i], QStringLiteral("dd/MM/yyyy"));
            periodos[i]->DataFinal = QDate::fromString(l.texto(consulta, finais[i], inicios[i]).trimmed(),
                                                       QStringLiteral("dd/MM/yyyy"));
        }
        f.cnpjCpfPagador = l.texto(consulta, QStringLiteral("cnpjCpfPagador"));
        f.contaCaucao = l.inteiro(consulta, QStringLiteral("ContaCaucao"), 0);
        f.codigoEstadoTituloCobranca = l.inteiro(consulta, QStringLiteral("CodigoEstadoTituloCobranca"), 0);
        f.modalidadeCobranca = l.inteiro(consulta, QStringLiteral("ModalidadeCobranca"), 0);
        f.carteira = l.inteiro(consulta, QStringLiteral("Carteira"), 0);
        f.carteiraVariacao = l.inteiro(consulta, QStringLiteral("CarteiraVariacao"), 0);
        f.indiceContinuidade = l.inteiro(consulta, QStringLiteral("IndiceContinuidade"), 0);
        f.NumeroProtocolo = l.inteiro(consulta, QStringLiteral("NumeroProtocolo"), 0);
        f.Identificador = l.texto(consulta, QStringLiteral("Identificador"));
    }
    return lido;
}

namespace {

void gravarConfiguracao(TVIRuBoleto& b, IniFile& ini)
{
    const TVIRuCedente& c = b.Cedente();
    const QString ced = QStringLiteral("CEDENTE");
    ini.writeString(ced, QStringLiteral("CNPJCPF"), c.CNPJCPF());
    ini.writeString(ced, QStringLiteral("Nome"), c.Nome);
    ini.writeString(ced, QStringLiteral("FantasiaCedente"), c.FantasiaCedente);
    ini.writeString(ced, QStringLiteral("Logradouro"), c.Logradouro);
    ini.writeString(ced, QStringLiteral("Numero"), c.NumeroRes);
    ini.writeString(ced, QStringLiteral("Complemento"), c.Complemento);
    ini.writeString(ced, QStringLiteral("Bairro"), c.Bairro);
    ini.writeString(ced, QStringLiteral("Cidade"), c.Cidade);
    ini.writeString(ced, QStringLiteral("UF"), c.UF);
    ini.writeString(ced, QStringLiteral("CEP"), c.CEP);
    ini.writeString(ced, QStringLiteral("Telefone"), c.Telefone);
    ini.writeString(ced, QStringLiteral("CodigoCedente"), c.CodigoCedente);
    ini.writeString(ced, QStringLiteral("MODALIDADE"), c.Modalidade);
    ini.writeString(ced, QStringLiteral("CODTRANSMISSAO"), c.CodigoTransmissao);
    ini.writeString(ced, QStringLiteral("CONVENIO"), c.Convenio);
    const QString conta = QStringLiteral("CONTA");
    ini.writeString(conta, QStringLiteral("Conta"), c.Conta());
    ini.writeString(conta, QStringLiteral("DigitoConta"), c.ContaDigito);
    ini.writeString(conta, QStringLiteral("Agencia"), c.Agencia());
    ini.writeString(conta, QStringLiteral("DigitoAgencia"), c.AgenciaDigito);
    ini.writeString(conta, QStringLiteral("DigitoVerificadorAgenciaConta"), c.DigitoVerificadorAgenciaConta);
    ini.writeInteger(ced, QStringLiteral("CaracTitulo"), int(c.CaracTitulo));
    ini.writeInteger(ced, QStringLiteral("TipoDocumento"), c.TipoDocumento);
    ini.writeInteger(ced, QStringLiteral("TipoCarteira"), int(c.TipoCarteira));
    ini.writeInteger(ced, QStringLiteral("TipoInscricao"), int(c.TipoInscricao()));
    ini.writeInteger(ced, QStringLiteral("IdentDistribuicao"), int(c.IdentDistribuicao));
    ini.writeInteger(ced, QStringLiteral("ResponEmissao"), int(c.ResponEmissao));
    ini.writeString(ced, QStringLiteral("Operacao"), c.Operacao);
    ini.writeString(ced, QStringLiteral("CodigoFlash"), c.CodigoFlash);
    ini.writeInteger(ced, QStringLiteral("IntegradoraBoleto"), int(c.IntegradoraBoleto));
    ini.writeString(ced, QStringLiteral("PIX.Chave"), c.PIX.Chave);
    ini.writeInteger(ced, QStringLiteral("PIX.TipoChavePIX"), int(c.PIX.TipoChavePIX));

    TVIRuBanco& bc = b.Banco();
    const QString banco = QStringLiteral("BANCO");
    ini.writeInteger(banco, QStringLiteral("Numero"), bc.Numero());
    ini.writeInteger(banco, QStringLiteral("IndiceVIRu"), int(bc.TipoCobranca()));
    ini.writeInteger(banco, QStringLiteral("NumeroCorrespondente"), bc.NumeroCorrespondente());
    ini.writeInteger(banco, QStringLiteral("VersaoArquivo"), bc.LayoutVersaoArquivo());
    ini.writeInteger(banco, QStringLiteral("VersaoLote"), bc.LayoutVersaoLote());
    ini.writeString(banco, QStringLiteral("OrientacoesBanco"), bc.OrientacoesBanco().join(QLatin1Char('|')));
    ini.writeInteger(banco, QStringLiteral("NumeroArquivo"), b.NumeroArquivo);
    ini.writeString(banco, QStringLiteral("NomeArqRetorno"), b.NomeArqRetorno);
    ini.writeString(banco, QStringLiteral("LocalPagamento"), bc.LocalPagamento());
    ini.writeInteger(banco, QStringLiteral("CasasDecimaisMoraJuros"), bc.CasasDecimaisMoraJuros());
    ini.writeString(banco, QStringLiteral("DensidadeGravacao"), bc.DensidadeGravacao());
    ini.writeString(banco, QStringLiteral("CIP"), bc.CIP);
    ini.writeString(banco, QStringLiteral("PrefixArqRemessa"), b.PrefixArqRemessa);
    ini.writeInteger(banco, QStringLiteral("CNAB"), b.LayoutRemessa == TVIRuLayoutRemessa::c240 ? 0 : 1);
    ini.writeBool(banco, QStringLiteral("Homologacao"), b.Homologacao);
    ini.writeBool(banco, QStringLiteral("ImprimirMensagemPadrao"), b.ImprimirMensagemPadrao);
    ini.writeBool(banco, QStringLiteral("LeCedenteRetorno"), b.LeCedenteRetorno);
    ini.writeBool(banco, QStringLiteral("LerNossoNumeroCompleto"), b.LerNossoNumeroCompleto);
    ini.writeBool(banco, QStringLiteral("RemoveAcentosArqRemessa"), b.RemoveAcentosArqRemessa);

    const TVIRuArquivos& a = b.Configuracoes().Arquivos;
    const QString arquivos = QStringLiteral("ARQUIVOS");
    ini.writeInteger(arquivos, QStringLiteral("LogNivel"), int(a.LogNivel));
    ini.writeString(arquivos, QStringLiteral("PathGravarRegistro"), a.PathGravarRegistro);
    ini.writeString(arquivos, QStringLiteral("NomeArquivoLog"), a.NomeArquivoLog);

    // Secrets (ClientSecret, KeyUser, the certificate password) are never written, nor the client
    // id where the bank takes it as a credential: PenseBank's bearer value, Sicredi's access
    // token and password-grant user.
    const TVIRuWebService& w = b.Configuracoes().WebService;
    const QString ws = QStringLiteral("WEBSERVICE");
    const TVIRuTipoCobranca cobranca = b.Banco().TipoCobranca();
    if (cobranca != TVIRuTipoCobranca::cobPenseBankAPI && cobranca != TVIRuTipoCobranca::cobSicred)
        ini.writeString(ws, QStringLiteral("ClientID"), c.CedenteWS.ClientID);
    ini.writeBool(ws, QStringLiteral("IndicadorPix"), c.CedenteWS.IndicadorPix);
    ini.writeString(ws, QStringLiteral("Scope"), c.CedenteWS.Scope);
    ini.writeInteger(ws, QStringLiteral("Ambiente"), int(w.Ambiente));
    ini.writeInteger(ws, QStringLiteral("SSLHttpLib"), int(w.SSLHttpLib));
    ini.writeInteger(ws, QStringLiteral("SSLCryptLib"), int(w.SSLCryptLib));
    ini.writeInteger(ws, QStringLiteral("SSLXmlSignLib"), int(w.SSLXmlSignLib));
    ini.writeInteger(ws, QStringLiteral("SSLType"), int(w.SSLType));
    ini.writeString(ws, QStringLiteral("ArquivoCRT"), w.ArquivoCRT);
    ini.writeString(ws, QStringLiteral("ArquivoKEY"), w.ArquivoKEY);
    ini.writeString(ws, QStringLiteral("ArquivoPFX"), w.ArquivoPFX);
}

void gravarTitulos(TVIRuBoleto& b, IniFile& ini)
{
    int n = 0;
    for (const auto& tp : b.ListadeBoletos()) {
        TVIRuTitulo& t = *tp;
        const QString s = QStringLiteral("Titulo%1").arg(++n);
        ini.writeString(s, QStringLiteral("Sacado.Nome"), t.Sacado.NomeSacado);
        ini.writeString(s, QStringLiteral("Sacado.CNPJCPF"), t.Sacado.CNPJCPF);
        ini.writeString(s, QStringLiteral("Vencimento"), dataIni(t.Vencimento()));
        ini.writeString(s, QStringLiteral("DataDocumento"), dataIni(t.DataDocumento));
        ini.writeString(s, QStringLiteral("NumeroDocumento"), t.NumeroDocumento);
        ini.writeString(s, QStringLiteral("DataProcessamento"), dataIni(t.DataProcessamento));
        ini.writeString(s, QStringLiteral("NossoNumero"), t.NossoNumero());
        ini.writeString(s, QStringLiteral("NossoNumeroCorrespondente"), t.NossoNumeroCorrespondente);
        ini.writeString(s, QStringLiteral("Carteira"), t.Carteira());
        ini.writeString(s, QStringLiteral("ValorDocumento"), valorIni(t.ValorDocumento()));
        ini.writeString(s, QStringLiteral("DataOcorrencia"), dataIni(t.DataOcorrencia));
        ini.writeString(s, QStringLiteral("DataCredito"), dataIni(t.DataCredito));
        ini.writeString(s, QStringLiteral("DataBaixa"), dataIni(t.DataBaixa));
        ini.writeString(s, QStringLiteral("DataMoraJuros"), dataIni(t.DataMoraJuros));
        ini.writeString(s, QStringLiteral("ValorDespesaCobranca"), valorIni(t.ValorDespesaCobranca));
        ini.writeString(s, QStringLiteral("ValorAbatimento"), valorIni(t.ValorAbatimento));
        ini.writeString(s, QStringLiteral("ValorDesconto"), valorIni(t.ValorDesconto));
        ini.writeString(s, QStringLiteral("ValorMoraJuros"), valorIni(t.ValorMoraJuros));
        ini.writeString(s, QStringLiteral("ValorIOF"), valorIni(t.ValorIOF));
        ini.writeString(s, QStringLiteral("ValorOutrasDespesas"), valorIni(t.ValorOutrasDespesas));
        ini.writeString(s, QStringLiteral("ValorOutrosCreditos"), valorIni(t.ValorOutrosCreditos));
        ini.writeString(s, QStringLiteral("ValorRecebido"), valorIni(t.ValorRecebido));
        ini.writeString(s, QStringLiteral("SeuNumero"), t.SeuNumero);
        ini.writeString(s, QStringLiteral("EMV"), t.QrCode().emv);
        ini.writeString(s, QStringLiteral("CodTipoOcorrencia"), TipoOcorrenciaNome(t.OcorrenciaOriginal.Tipo));
        ini.writeString(s, QStringLiteral("DescricaoTipoOcorrencia"), t.OcorrenciaOriginal.Descricao());
        for (int k = 0; k < t.DescricaoMotivoRejeicaoComando.size(); ++k)
            ini.writeString(s, QStringLiteral("MotivoRejeicao%1").arg(k + 1), t.DescricaoMotivoRejeicaoComando.at(k));
    }
}

// Opens the INI on a copy of the named file (or on nothing), so the file itself is never written.
QString textoIni(TVIRuBoleto& b, const QString& arquivo, bool comTitulos)
{
    QTemporaryDir pasta;
    const QString copia = pasta.path() + QStringLiteral("/boleto.ini");
    if (QFileInfo(arquivo).isFile())
        QFile::copy(arquivo, copia);
    IniFile ini(copia);
    gravarConfiguracao(b, ini);
    if (comTitulos)
        gravarTitulos(b, ini);
    if (!ini.save())
        throw EVIRuBoleto(QStringLiteral("Não foi possível montar o INI de boletos: %1").arg(ini.errorString()));
    QFile f(copia);
    if (!f.open(QIODevice::ReadOnly))
        throw EVIRuBoleto(QStringLiteral("Não foi possível montar o INI de boletos."));
    return fromWin1252(f.readAll());
}

}  // namespace

QString TVIRuBoleto::GravarArqIni(const QString& dirIniRetorno, const QString& nomeArquivo, bool somenteConfig)
{
    QString pasta = dirIniRetorno.trimmed();
    if (!pasta.isEmpty() && !pasta.endsWith(QLatin1Char('/')))
        pasta += QLatin1Char('/');
    const QString nome = nomeArquivo.isEmpty() ? QStringLiteral("Retorno.ini") : nomeArquivo;
    return textoIni(*this, pasta + nome, !somenteConfig);
}

bool TVIRuBoleto::GravarConfiguracao(const QString& dirIniRetorno, const QString& nomeArquivo)
{
    const QString texto = textoIni(*this, {}, false);
    QFile f(dirIniRetorno + nomeArquivo);
    if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate) || f.write(toWin1252(texto)) < 0)
        throw EVIRuBoleto(QStringLiteral("Não foi possível gravar %1: %2").arg(dirIniRetorno + nomeArquivo, f.errorString()));
    return true;
}
