#include "finance/boleto/virutitulo.h"

#include "finance/boleto/boletotexto.h"
#include "finance/boleto/eviruboleto.h"
#include "finance/boleto/virubanco.h"
#include "finance/boleto/viruboleto.h"
#include "finance/boleto/viruboletofc.h"

#include <algorithm>
#include <cstdint>
#include <limits>
#include <new>

#if defined(__linux__)
#include <sys/mman.h>
#include <unistd.h>
#endif

using namespace BoletoTexto;

QString TVIRuOcorrencia::CodigoBanco() const
{
    return m_boleto->Banco().TipoOcorrenciaToCod(Tipo);
}

QString TVIRuOcorrencia::Descricao() const
{
    return m_boleto->Banco().TipoOcorrenciaToDescricao(Tipo);
}

TVIRuTitulo::TVIRuTitulo(TVIRuBoleto& boleto)
    : LocalPagamento(boleto.Banco().LocalPagamento()),
      DataProcessamento(boleto.Hoje()),
      CarteiraEnvio(boleto.Cedente().ResponEmissao == TVIRuResponEmissao::tbCliEmite
                        ? TVIRuCarteiraEnvio::tceCedente : TVIRuCarteiraEnvio::tceBanco),
      OcorrenciaOriginal(boleto),
      CaracTitulo(boleto.Cedente().CaracTitulo),
      m_boleto(&boleto)
{
}

TVIRuTitulo::~TVIRuTitulo() = default;

namespace {

constexpr std::size_t kTitulosPorBloco = 64;
constexpr std::size_t kTamanhoSlot = (sizeof(TVIRuTitulo) + alignof(TVIRuTitulo) - 1) / alignof(TVIRuTitulo)
    * alignof(TVIRuTitulo);

// A new block's pages asked of the kernel in one call when they are not in memory yet: in a new
// process every page of 10,000 titles would otherwise fault one by one as the free list is
// threaded through it, and those faults cost about as much as filling the titles.
void preencherPaginasDoBloco(char* bloco, std::size_t tamanho)
{
#if defined(__linux__) && defined(MADV_POPULATE_WRITE)
    static const std::size_t pagina = std::size_t(sysconf(_SC_PAGESIZE));
    const auto inicio = (reinterpret_cast<std::uintptr_t>(bloco) + pagina - 1) & ~(pagina - 1);
    const auto fim = (reinterpret_cast<std::uintptr_t>(bloco) + tamanho) & ~(pagina - 1);
    if (fim <= inicio)
        return;
    unsigned char residentes[64];
    const std::size_t paginas = (fim - inicio) / pagina;
    if (paginas > sizeof residentes)
        return;
    if (mincore(reinterpret_cast<void*>(inicio), fim - inicio, residentes) != 0)
        return;
    for (std::size_t i = 0; i < paginas; ++i) {
        if (!(residentes[i] & 1)) {
            // An older kernel refuses the advice: the pages then fault as before.
            madvise(reinterpret_cast<void*>(inicio), fim - inicio, MADV_POPULATE_WRITE);
            return;
        }
    }
#else
    (void)bloco;
    (void)tamanho;
#endif
}

}  // namespace

TVIRuTitulosArena::~TVIRuTitulosArena()
{
    for (void* bloco : m_blocos)
        ::operator delete(bloco, std::align_val_t(alignof(TVIRuTitulo)));
}

void* TVIRuTitulosArena::Reservar()
{
    if (!m_livres) {
        if (m_blocos.size() == m_blocos.capacity())   // so that keeping the block cannot throw
            m_blocos.reserve(std::max<std::size_t>(8, 2 * m_blocos.capacity()));
        auto* bloco = static_cast<char*>(
            ::operator new(kTamanhoSlot * kTitulosPorBloco, std::align_val_t(alignof(TVIRuTitulo))));
        m_blocos.push_back(bloco);
        preencherPaginasDoBloco(bloco, kTamanhoSlot * kTitulosPorBloco);
        // Handed out in address order: titles built one after the other sit side by side.
        for (std::size_t i = kTitulosPorBloco; i-- > 0;)
            Devolver(bloco + i * kTamanhoSlot);
    }
    Livre* slot = m_livres;
    m_livres = slot->proximo;
    return slot;
}

void TVIRuTitulosArena::Devolver(void* slot) noexcept
{
    m_livres = ::new (slot) Livre{m_livres};
}

void TVIRuTituloDeleter::operator()(TVIRuTitulo* titulo) const noexcept
{
    if (!arena) {
        delete titulo;
        return;
    }
    if (!titulo)
        return;
    titulo->~TVIRuTitulo();
    arena->Devolver(titulo);
}

int TVIRuTitulo::tamanhoNossoNumero(const QString& numero) const
{
    return m_boleto->Banco().CalcularTamMaximoNossoNumero(m_carteira, numero,
                                                          m_boleto->Cedente().Convenio);
}

QString TVIRuTitulo::NossoNumero() const
{
    // The bank refuses here a number it cannot size (its beneficiary data missing).
    const int tamanho = tamanhoNossoNumero(m_nossoNumero);
    // Only a bank API's answer can give an all-zero number its value.
    if (!m_retornoWeb || m_retornoWeb->DadosRet.IDBoleto.NossoNum.isEmpty())
        return m_nossoNumero;
    const bool zerado = m_nossoNumero == QLatin1String("0")
        || (m_nossoNumero.size() == tamanho && m_nossoNumero.count(QLatin1Char('0')) == tamanho);
    if (zerado)
        m_nossoNumero = m_retornoWeb->DadosRet.IDBoleto.NossoNum;
    return m_nossoNumero;
}

void TVIRuTitulo::setNossoNumero(const QString& value)
{
    // Numbers usually come as plain digits of the bank's size: kept as given, not copied.
    const QString digitos = SoDigitos(value) ? value : SomenteNumeros(value);
    const int tamanho = tamanhoNossoNumero(digitos);
    if (digitos.size() > tamanho)
        throw EVIRuBoleto(QStringLiteral("Tamanho Máximo do Nosso Número é: %1").arg(tamanho));
    m_nossoNumero = digitos.size() == tamanho ? digitos : PadLeft(digitos, tamanho, QLatin1Char('0'));
}

void TVIRuTitulo::setCarteira(const QString& value)
{
    // A bank without a portfolio size keeps the number as it is; a longer one is kept whole, so
    // the bank refuses it instead of sending the title under another portfolio.
    std::optional<qint64> lido = LerInteiro(value);
    if (!lido) {   // a sign, say
        bool ok = false;
        const int n = QStringView(value).trimmed().toInt(&ok);
        if (ok)
            lido = n;
    }
    if (!lido || *lido <= 0 || *lido > std::numeric_limits<int>::max()) {
        m_carteira = value;
        return;
    }
    // The number's digits, zero-filled to the portfolio size; the text given is kept when it
    // already reads so.
    char16_t numero[24];
    int n = 0;
    for (qint64 v = *lido; v > 0; v /= 10)
        numero[23 - n++] = char16_t(u'0' + v % 10);
    const int tamanho = std::min(m_boleto->Banco().TamanhoCarteira(), 23);
    while (n < tamanho)
        numero[23 - n++] = u'0';
    const QStringView forma(numero + 24 - n, n);
    m_carteira = value == forma ? value : forma.toString();
}
void TVIRuTitulo::setVencimento(const QDate& value)
{
    if (value == m_vencimento)
        return;
    m_vencimento = value;
    recalcula(m_protesto);
    recalcula(m_negativacao);
}

void TVIRuTitulo::setValorDocumento(Currency value)
{
    m_valorDocumento = ArredondaABNT(value, 2);
}

void TVIRuTitulo::setCodigoMora(const QString& value)
{
    if (value == m_codigoMora)
        return;
    if (value.isEmpty() || !m_boleto->Banco().CodigosMoraAceitos().contains(value))
        throw EVIRuBoleto(QStringLiteral("Código de Mora/Juros informado não é permitido para este banco!"));
    m_codigoMora = value;
}

void TVIRuTitulo::setCodigoGeracao(const QString& value)
{
    if (value == m_codigoGeracao)
        return;
    const bool bancoEmite = m_boleto->Cedente().ResponEmissao == TVIRuResponEmissao::tbBancoEmite;
    if (!(value.size() == 3 && bancoEmite)
        && (value.isEmpty() || !m_boleto->Banco().CodigosGeracaoAceitos().contains(value)))
        throw EVIRuBoleto(QStringLiteral("Código de Geração Inválido!"));
    m_codigoGeracao = value;
}

namespace {

bool layoutCarne(const TVIRuBoleto& boleto)
{
    const TVIRuBoletoFCClass* fc = boleto.VIRuBoletoFC();
    return fc && fc->LayOut == TVIRuBolLayOut::lCarne;
}

}  // namespace

void TVIRuTitulo::setParcela(int value)
{
    if (layoutCarne(*m_boleto) && value > m_totalParcelas)
        throw EVIRuBoleto(QStringLiteral("Numero da Parcela Atual deve ser menor que o Total de Parcelas do Carnê"));
    m_parcela = value;
}

void TVIRuTitulo::setTotalParcelas(int value)
{
    if (layoutCarne(*m_boleto) && value < m_parcela)
        throw EVIRuBoleto(QStringLiteral("Numero da Parcela Atual deve ser menor ou igual o Total de Parcelas do Carnê"));
    m_totalParcelas = value;
}

void TVIRuTitulo::recalcula(Instrucao& i) const
{
    if (!m_vencimento.isValid())
        return;
    if (i.data.isValid()) {
        i.dias = i.tipo == TVIRuTipoDiasIntrucao::diUteis ? DiasUteisEntre(m_vencimento, i.data)
                                                          : int(std::abs(m_vencimento.daysTo(i.data)));
    } else if (i.dias > 0) {
        i.data = i.tipo == TVIRuTipoDiasIntrucao::diUteis ? AvancaDiasUteis(m_vencimento, i.dias)
                                                          : m_vencimento.addDays(i.dias);
    }
}

void TVIRuTitulo::setData(Instrucao& i, const QDate& value)
{
    if (value == i.data)
        return;
    i.data = value.isValid() && i.tipo == TVIRuTipoDiasIntrucao::diUteis ? AvancaDiasUteis(value, 0) : value;
    i.dias = 0;
    recalcula(i);
}

void TVIRuTitulo::setDias(Instrucao& i, int value)
{
    if (value == i.dias)
        return;
    i.dias = value;
    i.data = {};
    recalcula(i);
}

void TVIRuTitulo::setTipo(Instrucao& i, TVIRuTipoDiasIntrucao value)
{
    if (value == i.tipo)
        return;
    i.tipo = value;
    if (i.dias > 0)
        i.data = {};
    recalcula(i);
}

void TVIRuTitulo::setDataProtesto(const QDate& value) { setData(m_protesto, value); }
void TVIRuTitulo::setDiasDeProtesto(int value) { setDias(m_protesto, value); }
void TVIRuTitulo::setTipoDiasProtesto(TVIRuTipoDiasIntrucao value) { setTipo(m_protesto, value); }
void TVIRuTitulo::setDataNegativacao(const QDate& value) { setData(m_negativacao, value); }
void TVIRuTitulo::setDiasDeNegativacao(int value) { setDias(m_negativacao, value); }
void TVIRuTitulo::setTipoDiasNegativacao(TVIRuTipoDiasIntrucao value) { setTipo(m_negativacao, value); }

TVIRuBoletoRetornoWS& TVIRuTitulo::RetornoWeb()
{
    if (!m_retornoWeb)
        m_retornoWeb = std::make_unique<TVIRuBoletoRetornoWS>();
    return *m_retornoWeb;
}

TVIRuBoletoPIXQRCode& TVIRuTitulo::QrCode()
{
    if (!m_qrCode)
        m_qrCode = std::make_unique<TVIRuBoletoPIXQRCode>();
    if (m_qrCode->emv.isEmpty() && m_retornoWeb) {
        const TVIRuBoletoTituloRet& ret = m_retornoWeb->DadosRet.TituloRet;
        m_qrCode->emv = ret.EMV;
        m_qrCode->url = ret.UrlPix;
        m_qrCode->txId = ret.TxId;
    }
    return *m_qrCode;
}

void TVIRuTitulo::setQrCode(std::unique_ptr<TVIRuBoletoPIXQRCode> value)
{
    if (value)
        m_qrCode = std::move(value);
}

TVIRuDadosNFe& TVIRuTitulo::CriarNFeNaLista()
{
    ListaDadosNFe.push_back(std::make_unique<TVIRuDadosNFe>());
    return *ListaDadosNFe.back();
}

namespace {

QString tlv(const char* id, const QString& value)
{
    return QLatin1String(id) + ZeroFill(value.size(), 2) + value;
}

quint16 crc16Ccitt(const QByteArray& data)
{
    quint16 crc = 0xFFFF;
    for (char ch : data) {
        crc ^= quint16(quint8(ch)) << 8;
        for (int b = 0; b < 8; ++b)
            crc = (crc & 0x8000) ? quint16((crc << 1) ^ 0x1021) : quint16(crc << 1);
    }
    return crc;
}

}  // namespace

void TVIRuBoletoPIXQRCode::PIXQRCodeDinamico(const QString& aUrl, const QString& aTxId,
                                             const TVIRuTitulo& titulo)
{
    if (aUrl.isEmpty() || aTxId.isEmpty())
        throw EVIRuBoleto(QStringLiteral("URL e TXID é obrigatório!"));
    const TVIRuCedente& cedente = titulo.VIRuBoleto().Cedente();
    QString local = aUrl.trimmed();
    if (local.startsWith(QLatin1String("https://"), Qt::CaseInsensitive))
        local = local.mid(8);
    const QString nome = RemoveAcentos(PrimeirosCaracteres(cedente.Nome.trimmed(), 25));
    const QString cidade = RemoveAcentos(PrimeirosCaracteres(cedente.Cidade.trimmed(), 15));
    const QString cep = SomenteNumeros(PadLeft(cedente.CEP.trimmed(), 8, QLatin1Char('0')));

    QString payload = tlv("00", QStringLiteral("01")) + tlv("01", QStringLiteral("12"))
        + tlv("26", tlv("00", QStringLiteral("br.gov.bcb.pix")) + tlv("25", local))
        + tlv("52", QStringLiteral("0000")) + tlv("53", QStringLiteral("986"))
        + tlv("58", QStringLiteral("BR")) + tlv("59", nome) + tlv("60", cidade);
    if (!cep.isEmpty())
        payload += tlv("61", cep);
    payload += tlv("62", tlv("05", QStringLiteral("***"))) + QStringLiteral("6304");
    const quint16 crc = crc16Ccitt(payload.toUtf8());
    payload += QStringLiteral("%1").arg(crc, 4, 16, QLatin1Char('0')).toUpper();

    url = aUrl;
    txId = aTxId;
    emv = payload;
}
