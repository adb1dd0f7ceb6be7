#include "app/configestacao.h"

#include "core/inifile.h"
#include "core/paths.h"

namespace {

QString ou(const QString& valor, const QString& vazio)
{
    return valor.isEmpty() ? vazio : valor;
}

}  // namespace

namespace {

// A stored list position ("0" to the last) turned into its value; empty gives the last one,
// anything else stays as it is.
template <size_t N>
QString daLista(const QString& valor, const char* const (&lista)[N])
{
    if (valor.isEmpty())
        return QLatin1String(lista[N - 1]);
    bool ok = false;
    const int i = valor.toInt(&ok);
    if (ok && i >= 0 && static_cast<size_t>(i) < N && QString::number(i) == valor)
        return QLatin1String(lista[i]);
    return valor;
}

}  // namespace

QString baudRateDaLista(const QString& valor)
{
    static const char* const kTaxas[] = {"110",  "300",   "600",   "1200",  "2400",  "4800",  "9600",
                                         "14400", "19200", "38400", "56000", "57600", "115200"};
    return daLista(valor, kTaxas);
}

QString dataBitsDaLista(const QString& valor)
{
    static const char* const kBits[] = {"5", "6", "7", "8"};
    return daLista(valor, kBits);
}

ConfigEstacao ConfigEstacao::ler(const QString& pastaExec)
{
    ConfigEstacao c;
    const IniFile endereco(Paths::resolve(pastaExec, QStringLiteral("Endereco.ini")));
    c.sCnpjIntegracao = endereco.readString(QStringLiteral("TERMINAL"), QStringLiteral("CNPJINTEGRACAO"));

    // Paths::resolve finds "Ravobal.ini" and "RavoBal.ini" alike.
    const IniFile bal(Paths::resolve(pastaExec, QStringLiteral("RavoBal.ini")));
    auto b = [&bal](const char* chave) { return bal.readString(QStringLiteral("BAL"), QLatin1String(chave)); };
    c.balModelo = b("MODELO");
    c.balPorta = b("PORTA");
    c.balBaudRate = b("BAUDRATE");
    c.balParity = b("PARITY");
    c.balHandshaking = b("HANDSHAKING");
    c.balDataBits = b("DATABITS");
    c.balStopBits = b("STOPBITS");

    const IniFile ravo(Paths::resolve(pastaExec, QStringLiteral("Ravo.ini")));
    auto r = [&ravo](const char* secao, const char* chave) {
        return ravo.readString(QLatin1String(secao), QLatin1String(chave));
    };
    const QString zero = QStringLiteral("0"), um = QStringLiteral("1"), n = QStringLiteral("N");
    c.posModelo = r("PosPrinter", "MODELO");
    c.posPorta = r("PosPrinter", "PORTA");
    c.posColunas = ou(r("PosPrinter", "COLUNAS"), QStringLiteral("48"));
    c.posEspacoEntreLinhas = ou(r("PosPrinter", "ESPACOENTRELINHAS"), zero);
    c.posLinhasBuffer = ou(r("PosPrinter", "LINHASBUFFER"), zero);
    c.posLinhasPular = ou(r("PosPrinter", "LINHASPULAR"), zero);
    c.posCortarPapel = ou(r("PosPrinter", "CORTARPAPEL"), um);
    c.posControlePorta = ou(r("PosPrinter", "CONTROLEPORTA"), zero);
    c.posTraduzirTags = ou(r("PosPrinter", "TRADUZIRTAGS"), um);
    c.posIgnorarTags = ou(r("PosPrinter", "IGNORARTAGS"), zero);
    c.posPaginaDeCodigo = ou(r("PosPrinter", "PAGINADECODIGO"), QStringLiteral("2"));
    c.posBaudRate = baudRateDaLista(r("PosPrinter", "BAUDRATE"));
    c.gaveta = ou(r("GAVETA", "GAVETA"), n);
    c.posDataBits = dataBitsDaLista(r("PosPrinter", "DATABITS"));
    c.posParity = ou(r("PosPrinter", "PARITY"), zero);
    c.posStopBits = ou(r("PosPrinter", "STOPBITS"), zero);
    c.posHandshaking = ou(r("PosPrinter", "HANDSHAKING"), zero);
    c.posHandFlow = ou(r("PosPrinter", "HANDFLOW"), zero);
    c.posSoftFlow = ou(r("PosPrinter", "SOFTFLOW"), zero);
    c.pesquisaClienteIndex = ou(r("PesquisaCliente", "INDEX"), zero);
    c.catraca = ou(r("CATRACA", "CATRACA"), n);
    c.catracaEndereco = ou(r("CATRACA", "ENDERECO"), QStringLiteral("C:\\"));
    c.focoTransferenciaItens = r("FOCOCURSOR", "TransferenciaItens").isEmpty() ? QStringLiteral("SERIAL")
                                                                                : QStringLiteral("QTD");
    c.whatsappDav = ou(r("WHATSAPP", "DAV"), n);
    c.whatsappMensagem = r("WHATSAPP", "MENSAGEM");
    c.whatsappEntrega = ou(r("WHATSAPP", "ENTREGA"), n);
    c.whatsappMontagem = ou(r("WHATSAPP", "MONTAGEM"), n);
    c.gerenciadorImpressao = ou(r("RESTAURANTE", "GERENCIADORIMPRESSAO"), n);
    return c;
}
