#include "finance/boleto/virubancosicredi.h"

#include "core/validation.h"
#include "finance/boleto/boletotexto.h"
#include "finance/boleto/cnabrecord.h"
#include "finance/boleto/codetable.h"
#include "finance/boleto/eviruboleto.h"
#include "finance/boleto/virubanco.h"
#include "finance/boleto/viruboleto.h"
#include "finance/boleto/virutitulo.h"

#include <QDateTime>
#include <QFileInfo>

using namespace BoletoTexto;
using Cnab::Field;
using Cnab::FieldSink;
using Cnab::LineReader;
using Cnab::Pic;
using T = TVIRuTipoOcorrencia;

TVIRuBancoSicredi::TVIRuBancoSicredi(TVIRuBanco& owner) : TVIRuBancoClass(owner)
{
    fpNome = QStringLiteral("Sicredi");
    fpNumero = 748;
    fpDigito = 10;
    fpTamanhoMaximoNossoNum = 5;
    fpTamanhoAgencia = 4;
    fpTamanhoConta = 5;
    fpTamanhoCarteira = 1;
    fpCodigosMoraAceitos = QStringLiteral("AB0123");
    fpCodigosGeracaoAceitos = QStringLiteral("023456789");
    fpLayoutVersaoArquivo = 81;
    fpLayoutVersaoLote = 40;
}

namespace bancosicredi {
namespace {

bool c240(TVIRuLayoutRemessa l) { return l == TVIRuLayoutRemessa::c240; }

// The digits of a value for a place of `tamanho` digits; more would be cut into another
// agency, code or title, so they are refused.
QString digitosCampo(QStringView valor, int tamanho, const QString& nome)
{
    const QString digitos = SomenteNumeros(valor);
    if (digitos.size() > tamanho)
        throw EVIRuBoleto(QStringLiteral("%1 deve ter até %2 dígitos para o Sicredi: %3").arg(nome).arg(tamanho).arg(valor));
    return PadLeft(digitos, tamanho, QLatin1Char('0'));
}

QString codigoCedente5(const TVIRuCedente& c)
{
    return digitosCampo(c.CodigoCedente.trimmed(), 5, QStringLiteral("Código do beneficiário"));
}

// The last five characters of the stored number: the sequence of the nosso número.
QString sequencia5(const TVIRuTitulo& t)
{
    return PadLeft(UltimosCaracteres(t.NossoNumero(), 5), 5, QLatin1Char('0'));
}

}  // namespace
}  // namespace bancosicredi

QString TVIRuBancoSicredi::GetLocalPagamento()
{
    return QStringLiteral("Pagável preferencialmente nas cooperativas de crédito do %1").arg(fpNome);
}

QString TVIRuBancoSicredi::DefinePosto()
{
    const QString& digito = cedente().AgenciaDigito;
    for (QChar ch : digito) {
        if ((ch >= QLatin1Char('A') && ch <= QLatin1Char('Z')) || (ch >= QLatin1Char('a') && ch <= QLatin1Char('z')))
            return QStringLiteral("00");
    }
    return digito;
}

QString TVIRuBancoSicredi::anoByte(const TVIRuTitulo& titulo) const
{
    const QString& geracao = titulo.CodigoGeracao();
    if (cedente().ResponEmissao == TVIRuResponEmissao::tbBancoEmite && geracao.size() == 3)
        return geracao;
    return FormataData(titulo.DataDocumento, u"yy") + geracao;
}

QString TVIRuBancoSicredi::CalcularDigitoVerificador(const TVIRuTitulo& titulo)
{
    const TVIRuCedente& c = cedente();
    const QString texto = bancosicredi::digitosCampo(c.Agencia(), 4, QStringLiteral("Agência"))
        + bancosicredi::digitosCampo(DefinePosto(), 2, QStringLiteral("Posto")) + bancosicredi::codigoCedente5(c)
        + anoByte(titulo) + bancosicredi::sequencia5(titulo);
    if (!SoDigitos(texto))
        throw EVIRuBoleto(QStringLiteral("Nosso número inválido para o Sicredi: %1").arg(texto));
    const int r = CalcDigito::SomaModulo11(texto, 2, 9);
    return QString::number(r <= 1 ? 0 : 11 - r);
}

QString TVIRuBancoSicredi::MontarCampoNossoNumero(const TVIRuTitulo& titulo)
{
    const QString nn = titulo.NossoNumero().trimmed();
    if (cedente().ResponEmissao == TVIRuResponEmissao::tbBancoEmite
        && (nn.isEmpty() || nn == QLatin1String("00000")))
        return {};
    const QString ab = anoByte(titulo);
    return ab.left(2) + QLatin1Char('/') + ab.mid(2) + bancosicredi::sequencia5(titulo) + QLatin1Char('-')
        + CalcularDigitoVerificador(titulo);
}

QString TVIRuBancoSicredi::nossoNumero9(const TVIRuTitulo& titulo)
{
    return SomenteNumeros(MontarCampoNossoNumero(titulo));
}

QString TVIRuBancoSicredi::MontarCampoCodigoCedente(const TVIRuTitulo&)
{
    const TVIRuCedente& c = cedente();
    return c.Agencia() + QLatin1Char('.') + bancosicredi::digitosCampo(c.AgenciaDigito, 2, QStringLiteral("Posto"))
        + QLatin1Char('.') + bancosicredi::codigoCedente5(c);
}

QString TVIRuBancoSicredi::DefineCampoLivreCodigoBarras(const TVIRuTitulo& titulo)
{
    const TVIRuCedente& c = cedente();
    const QString nn = nossoNumero9(titulo);
    // A title the bank has not numbered yet has no barcode: one without the number pays nothing.
    if (nn.size() != 9)
        throw EVIRuBoleto(QStringLiteral("Nosso número ainda não informado pelo Sicredi: sem código de barras"));
    const QString modalidade = c.Modalidade.trimmed();
    QString livre = (modalidade.isEmpty() ? QStringLiteral("1") : modalidade.left(1)) + QLatin1Char('1') + nn
        + bancosicredi::digitosCampo(c.Agencia(), 4, QStringLiteral("Agência"))
        + bancosicredi::digitosCampo(DefinePosto(), 2, QStringLiteral("Posto")) + bancosicredi::codigoCedente5(c)
        + QStringLiteral("10");
    if (!SoDigitos(livre))
        throw EVIRuBoleto(QStringLiteral("Modalidade deve ser numérica para o Sicredi: %1").arg(modalidade));
    const int r = CalcDigito::SomaModulo11(livre, 2, 9);
    return livre + QString::number(r <= 1 ? 0 : 11 - r);
}

QString TVIRuBancoSicredi::CalcularNomeArquivoRemessa()
{
    TVIRuBoleto& b = boleto();
    const QString pasta = b.DirArqRemessa.endsWith(QLatin1Char('/')) ? b.DirArqRemessa.chopped(1) : b.DirArqRemessa;
    if (!b.NomeArqRemessa.isEmpty())
        return pasta + QLatin1Char('/') + b.NomeArqRemessa;
    const QDate hoje = QDate::currentDate();
    static constexpr char kMeses[] = "123456789OND";
    const QString fixo = pasta + QLatin1Char('/') + PadLeft(PrimeirosCaracteres(cedente().CodigoCedente, 5), 5)
        + QLatin1Char(kMeses[hoje.month() - 1]) + ZeroFill(hoje.day(), 2);
    QStringList candidatos{fixo + QStringLiteral(".crm")};
    for (int i = 2; i <= 9; ++i)
        candidatos.append(fixo + QStringLiteral(".rm") + QString::number(i));
    candidatos.append(fixo + QStringLiteral(".rm0"));
    for (const QString& nome : candidatos) {
        if (!QFileInfo::exists(nome))
            return nome;
    }
    throw EVIRuBoleto(QStringLiteral("Número máximo de 10 arquivos de remessa alcançado"));
}

QString TVIRuBancoSicredi::DefineTipoJuros(const TVIRuTitulo& titulo)
{
    QString codigo = titulo.CodigoMora();
    if (codigo == QLatin1String("1"))
        codigo = QStringLiteral("A");
    else if (codigo == QLatin1String("2"))
        codigo = QStringLiteral("B");
    if (codigo == QLatin1String("A") || codigo == QLatin1String("B"))
        return codigo;
    return titulo.CodigoMoraJuros == TVIRuCodigoJuros::cjTaxaMensal
            || titulo.CodigoMoraJuros == TVIRuCodigoJuros::cjTaxaDiaria
        ? QStringLiteral("B") : QStringLiteral("A");
}

Currency TVIRuBancoSicredi::CalcularJurosDia(const TVIRuTitulo& titulo)
{
    switch (titulo.CodigoMoraJuros) {
    case TVIRuCodigoJuros::cjTaxaMensal:
    case TVIRuCodigoJuros::cjValorMensal: return titulo.ValorMoraJuros / 30;
    case TVIRuCodigoJuros::cjIsento: return Currency();
    default: return titulo.ValorMoraJuros;
    }
}

Currency TVIRuBancoSicredi::CalcularPercentualMulta(const TVIRuTitulo& titulo)
{
    if (!titulo.MultaValorFixo)
        return titulo.PercentualMulta;
    if (titulo.ValorDocumento() <= Currency())
        return Currency();
    return titulo.PercentualMulta * 100 / titulo.ValorDocumento();
}

QString TVIRuBancoSicredi::TipoDescontoToString(TVIRuTipoDesconto value)
{
    if (bancosicredi::c240(layout()))
        return TVIRuBancoClass::TipoDescontoToString(value);
    switch (value) {
    case TVIRuTipoDesconto::tdPercentualAteDataInformada:
    case TVIRuTipoDesconto::tdPercentualSobreValorNominalDiaCorrido:
    case TVIRuTipoDesconto::tdPercentualSobreValorNominalDiaUtil: return QStringLiteral("B");
    default: return QStringLiteral("A");
    }
}

QString TVIRuBancoSicredi::DefineDataDesconto(const TVIRuTitulo& titulo, QStringView formato)
{
    const bool comData = titulo.ValorDesconto > Currency() && titulo.DataDesconto.isValid()
        && (titulo.TipoDesconto == TVIRuTipoDesconto::tdValorFixoAteDataInformada
            || titulo.TipoDesconto == TVIRuTipoDesconto::tdPercentualAteDataInformada);
    return FormataData(comData ? titulo.DataDesconto : QDate(), formato);
}

namespace bancosicredi {
namespace {

using C = TVIRuComplementoOcorrenciaOutrosDados;
constexpr Cnab::Code<C, const char*> kComplementoCodigos[] = {
    {C::TCompDesconto, "A"}, {C::TCompJurosDia, "B"}, {C::TCompDescontoDiasAntecipacao, "C"},
    {C::TCompDataLimiteDesconto, "D"}, {C::TCompCancelaProtestoAutomatico, "E"}, {C::TCompCarteiraCobranca, "F"},
    {C::TCompCancelaNegativacaoAutomatica, "G"},
};
constexpr Cnab::Code<C, const char16_t*> kComplementoTextos[] = {
    {C::TCompDesconto, u"Desconto"},
    {C::TCompJurosDia, u"Juros por dia"},
    {C::TCompDescontoDiasAntecipacao, u"Desconto por dia de antecipação "},
    {C::TCompDataLimiteDesconto, u"Data limite para concessão de desconto"},
    {C::TCompCancelaProtestoAutomatico, u"Cancelamento de protesto automático "},
    {C::TCompCarteiraCobranca, u"Carteira de cobrança"},
    {C::TCompCancelaNegativacaoAutomatica, u"Cancelamento de negativação automática"},
};

}  // namespace
}  // namespace bancosicredi

QString TVIRuBancoSicredi::CompOcorrenciaOutrosDadosToCodigo(TVIRuComplementoOcorrenciaOutrosDados comp)
{
    return Cnab::lookup(bancosicredi::kComplementoCodigos, comp).value_or(QStringLiteral(" "));
}

QString TVIRuBancoSicredi::CompOcorrenciaOutrosDadosToDescricao(TVIRuComplementoOcorrenciaOutrosDados comp)
{
    return Cnab::lookup(bancosicredi::kComplementoTextos, comp).value_or(QString());
}

int TVIRuBancoSicredi::indiceNaLista(const TVIRuTitulo& titulo) const
{
    const TListadeBoletos& lista = boleto().ListadeBoletos();
    for (std::size_t i = 0; i < lista.size(); ++i) {
        if (lista[i].get() == &titulo)
            return int(i);
    }
    throw EVIRuBoleto(QStringLiteral("Título fora da lista de boletos: sem número de registro no lote"));
}

// ---------------------------------------------------------------------------------------------
// CNAB 400 remittance

namespace bancosicredi {
namespace {

struct Sicredi400 {
    TVIRuBancoSicredi* banco;
    const TVIRuTitulo* titulo;
    const TVIRuCedente* cedente;
    int numeroRemessa = 0;
    QDate hoje;
    QString nossoNumero;     // nine digits, or empty while the bank has not numbered the title
    QString seuNumero;
    QString ocorrencia;
    QString complemento;     // changed-field code of occurrence "31"
    bool registrada = true;  // charge type "A" (registered) or "C"
    QString emissao;
    QString protesto;        // instruction and days, four characters
    QString negativacao;
    QString especie;
    QString tipoJuros;
    Currency multa;          // per cent
    int informativo = 0;     // first line of the informative record (0 or 4)
    int sequencia = 0;
};
using S4 = Sicredi400;

void sequencia(const S4& c, FieldSink& s) { s.number(c.sequencia); }
void codigoCedente(const S4& c, FieldSink& s) { s.text(codigoCedente5(*c.cedente)); }
void campoNossoNumero(const S4& c, FieldSink& s) { s.text(c.nossoNumero); }
void seuNumero(const S4& c, FieldSink& s) { s.text(c.seuNumero); }

constexpr Field<S4> kHeader400[] = {
    Cnab::lit<S4>(1, 11, "01REMESSA01"),
    Cnab::lit<S4>(12, 15, "COBRANCA"),
    {27, 5, Pic::N, codigoCedente},
    {32, 14, Pic::Z, [](const S4& c, FieldSink& s) { s.digits(c.cedente->CNPJCPF()); }},
    Cnab::blanks<S4>(46, 31),
    Cnab::lit<S4>(77, 3, "748"),
    Cnab::lit<S4>(80, 15, "SICREDI"),
    {95, 8, Pic::A, [](const S4& c, FieldSink& s) { s.text(FormataData(c.hoje, u"yyyymmdd")); }},
    Cnab::blanks<S4>(103, 8),
    {111, 7, Pic::N, [](const S4& c, FieldSink& s) { s.number(c.numeroRemessa); }},
    Cnab::blanks<S4>(118, 273),
    Cnab::lit<S4>(391, 4, "2.00"),
    Cnab::lit<S4>(395, 6, "000001"),
};

QString parcela(const TVIRuTitulo& t, int valor)
{
    return t.TipoImpressao == TVIRuTipoImpressao::tipCarne && t.Parcela() >= 1 ? ZeroFill(valor, 2) : QStringLiteral("  ");
}

QString sacadoPessoa(const TVIRuSacado& s)
{
    return SomenteNumeros(s.CNPJCPF).size() < 12 ? QStringLiteral("1") : QStringLiteral("2");
}

constexpr Field<S4> kDetalhe400[] = {
    Cnab::lit<S4>(1, 1, "1"),
    {2, 1, Pic::A, [](const S4& c, FieldSink& s) { s.text(c.registrada ? u"A" : u"C"); }},
    {3, 1, Pic::A, [](const S4& c, FieldSink& s) { s.text(c.registrada ? u"A" : u" "); }},
    {4, 1, Pic::A, [](const S4& c, FieldSink& s) {
         s.text(c.titulo->TipoImpressao == TVIRuTipoImpressao::tipCarne ? u"B" : u"A");
     }},
    Cnab::blanks<S4>(5, 1),
    {6, 1, Pic::A, [](const S4& c, FieldSink& s) { s.text(c.cedente->PIX.Chave.isEmpty() ? u" " : u"H"); }},
    Cnab::blanks<S4>(7, 10),
    Cnab::lit<S4>(17, 1, "A"),
    {18, 1, Pic::A, [](const S4& c, FieldSink& s) { s.text(c.banco->TipoDescontoToString(c.titulo->TipoDesconto)); }},
    {19, 1, Pic::A, [](const S4& c, FieldSink& s) { s.text(c.tipoJuros.trimmed()); }},
    Cnab::blanks<S4>(20, 28),
    {48, 9, Pic::N, campoNossoNumero},
    {57, 22, Pic::A, [](const S4& c, FieldSink& s) {
         const QString envio = c.titulo->CarteiraEnvio == TVIRuCarteiraEnvio::tceBanco ? QStringLiteral("S")
                                                                                       : QStringLiteral("N");
         const QString p = parcela(*c.titulo, c.titulo->Parcela()) + parcela(*c.titulo, c.titulo->TotalParcelas());
         if (c.registrada) {
             s.text(QString(6, QLatin1Char(' ')) + FormataData(c.hoje, u"yyyymmdd")
                    + (c.ocorrencia == QLatin1String("31") ? c.complemento.left(1) : QStringLiteral(" ")) + envio
                    + QLatin1Char(' ') + c.emissao + p);
         } else {
             s.text(QStringLiteral(" B") + QString(13, QLatin1Char(' ')) + envio + QStringLiteral("  ") + p);
         }
     }},
    Cnab::blanks<S4>(79, 4),
    {83, 10, Pic::N, [](const S4& c, FieldSink& s) { s.cents(c.titulo->ValorDescontoAntDia); }},
    {93, 4, Pic::N, [](const S4& c, FieldSink& s) { s.cents(c.multa); }},
    Cnab::blanks<S4>(97, 12),
    {109, 2, Pic::N, [](const S4& c, FieldSink& s) { s.text(c.ocorrencia); }},
    {111, 10, Pic::A, seuNumero},
    {121, 6, Pic::A, [](const S4& c, FieldSink& s) { s.date(c.titulo->Vencimento()); }},
    {127, 13, Pic::N, [](const S4& c, FieldSink& s) { s.cents(c.titulo->ValorDocumento()); }},
    Cnab::blanks<S4>(140, 9),
    {149, 1, Pic::A, [](const S4& c, FieldSink& s) { s.text(c.especie); }},
    {150, 1, Pic::A, [](const S4& c, FieldSink& s) {
         if (c.registrada)
             s.text(c.banco->DefineAceiteSN(*c.titulo));
     }},
    {151, 6, Pic::A, [](const S4& c, FieldSink& s) { s.date(c.titulo->DataDocumento); }},
    {157, 4, Pic::A, [](const S4& c, FieldSink& s) {
         if (c.registrada)
             s.text(c.protesto);
     }},
    {161, 13, Pic::N, [](const S4& c, FieldSink& s) { s.cents(c.banco->CalcularJurosDia(*c.titulo)); }},
    {174, 6, Pic::A, [](const S4& c, FieldSink& s) {
         const QDate& d = c.titulo->DataDesconto;
         s.date(d.isValid() && d >= QDate(2000, 1, 1) ? d : QDate());
     }},
    {180, 13, Pic::N, [](const S4& c, FieldSink& s) { s.cents(c.titulo->ValorDesconto); }},
    {193, 4, Pic::A, [](const S4& c, FieldSink& s) {
         if (c.registrada)
             s.text(c.negativacao);
     }},
    {197, 9, Pic::Z, [](const S4&, FieldSink& s) { s.zeros(); }},
    {206, 13, Pic::N, [](const S4& c, FieldSink& s) {
         if (c.registrada)
             s.cents(c.titulo->ValorAbatimento);
         else
             s.zeros();
     }},
    {219, 1, Pic::A, [](const S4& c, FieldSink& s) { s.text(sacadoPessoa(c.titulo->Sacado)); }},
    {220, 1, Pic::A, [](const S4& c, FieldSink& s) { s.text(c.registrada ? u"0" : u" "); }},
    {221, 14, Pic::Z, [](const S4& c, FieldSink& s) { s.digits(c.titulo->Sacado.CNPJCPF); }},
    {235, 40, Pic::A, [](const S4& c, FieldSink& s) { s.text(RemoveAcentos(c.titulo->Sacado.NomeSacado)); }},
    {275, 40, Pic::A, [](const S4& c, FieldSink& s) {
         const TVIRuSacado& p = c.titulo->Sacado;
         QString e = p.Logradouro + QLatin1Char(',') + p.Numero + QLatin1Char(',') + p.Bairro;
         if (c.registrada)
             e += QLatin1Char(',') + p.Cidade + QLatin1Char(',') + p.UF;
         s.text(RemoveAcentos(e));
     }},
    Cnab::lit<S4>(315, 5, "00000"),
    Cnab::lit<S4>(320, 6, "000000"),
    Cnab::blanks<S4>(326, 1),
    {327, 8, Pic::A, [](const S4& c, FieldSink& s) { s.digits(c.titulo->Sacado.CEP); }},
    {335, 60, Pic::A, [](const S4& c, FieldSink& s) {
         const TVIRuSacado& p = c.titulo->Sacado;
         if (!c.registrada) {
             s.text(PadRight(RemoveAcentos(p.Cidade), 25) + PadRight(p.UF, 2) + QStringLiteral("00000"));
             return;
         }
         const QString doc = SomenteNumeros(p.SacadoAvalista.CNPJCPF);
         if (doc.size() > 14)
             throw EVIRuBoleto(QStringLiteral("CNPJ/CPF do avalista com mais de 14 dígitos: %1").arg(doc));
         s.text(QStringLiteral("00000") + (doc.isEmpty() ? QString(14, QLatin1Char(' ')) : PadLeft(doc, 14))
                + PadRight(RemoveAcentos(p.Avalista()), 41));
     }},
    {395, 6, Pic::N, sequencia},
};

template <int N>
void mensagem(const S4& c, FieldSink& s)
{
    if (c.titulo->Mensagem.size() > N)
        s.text(c.titulo->Mensagem.at(N));
}

constexpr Field<S4> kMensagem400[] = {
    Cnab::lit<S4>(1, 1, "2"),
    Cnab::blanks<S4>(2, 11),
    {13, 9, Pic::N, campoNossoNumero},
    {22, 80, Pic::A, mensagem<0>},
    {102, 80, Pic::A, mensagem<1>},
    {182, 80, Pic::A, mensagem<2>},
    {262, 80, Pic::A, mensagem<3>},
    {342, 10, Pic::A, seuNumero},
    Cnab::blanks<S4>(352, 43),
    {395, 6, Pic::N, sequencia},
};

template <int N>
void informativo(const S4& c, FieldSink& s)
{
    const int linha = c.informativo + N;
    s.text(ZeroFill(linha + 1, 2)
           + (c.titulo->Informativo.size() > linha ? PadRight(c.titulo->Informativo.at(linha), 80)
                                                   : QString(80, QLatin1Char(' '))));
}

constexpr Field<S4> kInformativo400[] = {
    Cnab::lit<S4>(1, 2, "5E"),
    {3, 5, Pic::N, codigoCedente},
    {8, 10, Pic::A, [](const S4& c, FieldSink& s) {
         s.text(c.registrada ? PadRight(c.seuNumero, 10) : PadLeft(c.nossoNumero, 10));
     }},
    Cnab::blanks<S4>(18, 1),
    {19, 1, Pic::A, [](const S4& c, FieldSink& s) {
         s.text(c.informativo > 0 || c.registrada ? u"A" : u"C");
     }},
    {20, 82, Pic::A, informativo<0>},
    {102, 82, Pic::A, informativo<1>},
    {184, 82, Pic::A, informativo<2>},
    {266, 82, Pic::A, informativo<3>},
    Cnab::blanks<S4>(348, 47),
    {395, 6, Pic::N, sequencia},
};

constexpr Field<S4> kAvalista400[] = {
    Cnab::lit<S4>(1, 1, "6"),
    {2, 15, Pic::B, campoNossoNumero},
    {17, 10, Pic::A, seuNumero},
    Cnab::lit<S4>(27, 5, "00000"),
    {32, 14, Pic::Z, [](const S4& c, FieldSink& s) { s.digits(c.titulo->Sacado.SacadoAvalista.CNPJCPF); }},
    {46, 41, Pic::A, [](const S4& c, FieldSink& s) { s.text(RemoveAcentos(c.titulo->Sacado.SacadoAvalista.NomeAvalista)); }},
    {87, 45, Pic::A, [](const S4& c, FieldSink& s) {
         const TVIRuSacadoAvalista& a = c.titulo->Sacado.SacadoAvalista;
         s.text(RemoveAcentos(a.Logradouro + QLatin1Char(',') + a.Numero + QLatin1Char(',') + a.Bairro + QLatin1Char(',')
                              + a.Complemento));
     }},
    {132, 20, Pic::A, [](const S4& c, FieldSink& s) { s.text(RemoveAcentos(c.titulo->Sacado.SacadoAvalista.Cidade)); }},
    // Digits only: "80020-000" in eight places would lose its last digit.
    {152, 8, Pic::A, [](const S4& c, FieldSink& s) { s.digits(c.titulo->Sacado.SacadoAvalista.CEP); }},
    {160, 2, Pic::A, [](const S4& c, FieldSink& s) { s.text(c.titulo->Sacado.SacadoAvalista.UF); }},
    Cnab::blanks<S4>(162, 233),
    {395, 6, Pic::N, sequencia},
};

constexpr Field<S4> kDesconto2400[] = {
    Cnab::lit<S4>(1, 1, "7"),
    {2, 15, Pic::B, campoNossoNumero},
    {17, 10, Pic::A, seuNumero},
    {27, 14, Pic::Z, [](const S4& c, FieldSink& s) { s.digits(c.titulo->Sacado.CNPJCPF); }},
    {41, 14, Pic::Z, [](const S4& c, FieldSink& s) { s.digits(c.titulo->Sacado.SacadoAvalista.CNPJCPF); }},
    {55, 6, Pic::A, [](const S4& c, FieldSink& s) {
         const QDate& d = c.titulo->DataDesconto2;
         s.date(d >= QDate(2000, 1, 1) ? d : QDate());
     }},
    {61, 13, Pic::N, [](const S4& c, FieldSink& s) { s.cents(c.titulo->ValorDesconto2); }},
    Cnab::zeros<S4>(74, 6),
    Cnab::zeros<S4>(80, 13),
    Cnab::blanks<S4>(93, 302),
    {395, 6, Pic::N, sequencia},
};

constexpr Field<S4> kPix400[] = {
    Cnab::lit<S4>(1, 1, "8"),
    {2, 15, Pic::A, campoNossoNumero},
    Cnab::blanks<S4>(17, 1),
    Cnab::lit<S4>(18, 1, "H"),
    Cnab::blanks<S4>(19, 12),
    {31, 10, Pic::A, seuNumero},
    {41, 35, Pic::B, [](const S4& c, FieldSink& s) { s.text(const_cast<TVIRuTitulo*>(c.titulo)->QrCode().txId); }},
    Cnab::blanks<S4>(76, 319),
    {395, 6, Pic::N, sequencia},
};

constexpr Field<S4> kTrailler400[] = {
    Cnab::lit<S4>(1, 5, "91748"),
    {6, 5, Pic::N, codigoCedente},
    Cnab::blanks<S4>(11, 384),
    {395, 6, Pic::N, sequencia},
};

QString registro400(std::span<const Field<S4>> tabela, const S4& ctx)
{
    QString linha = Cnab::fill<S4>(tabela, ctx, 400);
    UpperAscii(linha);
    return linha;
}

QString ocorrencia400(T tipo)
{
    static constexpr Cnab::Code<T, const char*> kCodigos[] = {
        {T::toRemessaBaixar, "02"}, {T::toRemessaConcederAbatimento, "04"}, {T::toRemessaCancelarAbatimento, "05"},
        {T::toRemessaAlterarVencimento, "06"}, {T::toRemessaProtestar, "09"},
        {T::toRemessaCancelarInstrucaoProtestoBaixa, "18"}, {T::toRemessaCancelarInstrucaoProtesto, "19"},
        {T::toRemessaOutrasOcorrencias, "31"}, {T::toRemessaNegativacaoSerasa, "45"},
        {T::toRemessaExcluirNegativacaoSerasa, "75"}, {T::toRemessaExcluirNegativacaoSerasaBaixar, "76"},
    };
    return Cnab::lookup(kCodigos, tipo).value_or(QStringLiteral("01"));
}

QString especieLetra(const QString& especie)
{
    static constexpr Cnab::Code<const char*, const char*> kLetras[] = {
        {"DMI", "A"}, {"DR", "B"}, {"NP", "C"}, {"NR", "D"}, {"NS", "E"}, {"RC", "G"},
        {"LC", "H"}, {"ND", "I"}, {"DSI", "J"}, {"OS", "K"},
    };
    for (const auto& e : kLetras) {
        if (especie == QLatin1String(e.key))
            return QLatin1String(e.value);
    }
    return QStringLiteral("A");
}

// Instruction "06" and the days to the date when it falls at least three days after the due
// date; two digits, so more than 99 days are refused rather than cut.
QString instrucaoDias(const QDate& vencimento, const QDate& data)
{
    if (!data.isValid() || !vencimento.isValid() || data < vencimento.addDays(3))
        return QStringLiteral("0000");
    const qint64 dias = vencimento.daysTo(data);
    if (dias > 99)
        throw EVIRuBoleto(QStringLiteral("Prazo acima de 99 dias para o Sicredi: %1").arg(dias));
    return QStringLiteral("06") + ZeroFill(dias, 2);
}

}  // namespace
}  // namespace bancosicredi

void TVIRuBancoSicredi::GerarRegistroHeader400(int numeroRemessa, QStringList& remessa)
{
    bancosicredi::S4 ctx{this, nullptr, &cedente()};
    ctx.numeroRemessa = numeroRemessa;
    ctx.hoje = QDate::currentDate();
    remessa.append(bancosicredi::registro400(bancosicredi::kHeader400, ctx));
}

void TVIRuBancoSicredi::GerarRegistroTransacao400(TVIRuTitulo& titulo, QStringList& remessa)
{
    const TVIRuCedente& c = cedente();
    bancosicredi::S4 ctx{this, &titulo, &c};
    ctx.hoje = QDate::currentDate();
    ctx.nossoNumero = nossoNumero9(titulo);
    ctx.seuNumero = titulo.SeuNumero.isEmpty() ? titulo.NumeroDocumento : titulo.SeuNumero;
    ctx.ocorrencia = bancosicredi::ocorrencia400(titulo.OcorrenciaOriginal.Tipo);
    if (ctx.ocorrencia == QLatin1String("31"))
        ctx.complemento = CompOcorrenciaOutrosDadosToCodigo(titulo.OcorrenciaOriginal.ComplementoOutrosDados);
    ctx.registrada = LerInteiro(c.Modalidade.trimmed()).value_or(1) == 1;
    ctx.emissao = c.ResponEmissao != TVIRuResponEmissao::tbCliEmite || titulo.CarteiraEnvio != TVIRuCarteiraEnvio::tceCedente
        ? QStringLiteral("A") : QStringLiteral("B");
    ctx.protesto = bancosicredi::instrucaoDias(titulo.Vencimento(), titulo.DataProtesto());
    ctx.negativacao = bancosicredi::instrucaoDias(titulo.Vencimento(), titulo.DataNegativacao());
    ctx.especie = bancosicredi::especieLetra(titulo.EspecieDoc);
    ctx.tipoJuros = DefineTipoJuros(titulo);
    ctx.multa = CalcularPercentualMulta(titulo);

    // Every record of the title is built before any reaches the file or the title changes.
    QStringList linhas;
    auto acrescentar = [&](std::span<const Field<bancosicredi::S4>> tabela) {
        ctx.sequencia = int(remessa.size() + linhas.size()) + 1;
        linhas.append(bancosicredi::registro400(tabela, ctx));
    };
    acrescentar(bancosicredi::kDetalhe400);
    if (!titulo.Mensagem.isEmpty() && titulo.OcorrenciaOriginal.Tipo != T::toRemessaBaixar)
        acrescentar(bancosicredi::kMensagem400);
    if (!titulo.Informativo.isEmpty()) {
        acrescentar(bancosicredi::kInformativo400);
        if (titulo.Informativo.size() > 4) {
            ctx.informativo = 4;
            acrescentar(bancosicredi::kInformativo400);
        }
    }
    const TVIRuSacadoAvalista& a = titulo.Sacado.SacadoAvalista;
    if (!a.NomeAvalista.trimmed().isEmpty() && !a.CNPJCPF.trimmed().isEmpty() && !a.Logradouro.trimmed().isEmpty()
        && !a.CEP.trimmed().isEmpty() && !a.UF.trimmed().isEmpty() && !a.Cidade.trimmed().isEmpty())
        acrescentar(bancosicredi::kAvalista400);
    if (titulo.ValorDesconto2 > Currency() && titulo.DataDesconto2.isValid())
        acrescentar(bancosicredi::kDesconto2400);
    if (!c.PIX.Chave.isEmpty())
        acrescentar(bancosicredi::kPix400);

    titulo.EspecieDoc = ctx.especie;
    titulo.setCodigoMora(ctx.tipoJuros);
    remessa += linhas;
}

void TVIRuBancoSicredi::GerarRegistroTrailler400(QStringList& remessa)
{
    bancosicredi::S4 ctx{this, nullptr, &cedente()};
    ctx.sequencia = int(remessa.size()) + 1;
    remessa.append(bancosicredi::registro400(bancosicredi::kTrailler400, ctx));
}

// ---------------------------------------------------------------------------------------------
// CNAB 240 remittance

namespace bancosicredi {
namespace {

struct Sicredi240 {
    TVIRuBancoSicredi* banco;
    const TVIRuTitulo* titulo;
    const TVIRuCedente* cedente;
    int numeroRemessa = 0;
    QDateTime agora;
    int registro = 0;
    QString movimento, especie, protesto, dias, emissao, codigoJuros, nossoNumero;
};
using S2 = Sicredi240;

QString tipoInscricao(const TVIRuCedente& c)
{
    switch (c.TipoInscricao()) {
    case TVIRuPessoa::pFisica: return QStringLiteral("1");
    case TVIRuPessoa::pJuridica: return QStringLiteral("2");
    default: return QStringLiteral("9");
    }
}

void nomeCedente(const S2& c, FieldSink& s) { s.text(c.cedente->Nome); }
void agencia5(const S2& c, FieldSink& s) { s.digits(c.cedente->Agencia()); }
void conta12(const S2& c, FieldSink& s) { s.digits(c.cedente->Conta()); }
void remessa240(const S2& c, FieldSink& s) { s.number(c.numeroRemessa); }
void hoje240(const S2& c, FieldSink& s) { s.date(c.agora.date()); }
void inscricao240(const S2& c, FieldSink& s) { s.text(tipoInscricao(*c.cedente)); }
void cnpj240(const S2& c, FieldSink& s) { s.digits(c.cedente->CNPJCPF()); }
void movimento240(const S2& c, FieldSink& s) { s.text(c.movimento); }

constexpr Field<S2> kHeaderArquivo240[] = {
    Cnab::lit<S2>(1, 8, "74800000"),
    Cnab::blanks<S2>(9, 9),
    {18, 1, Pic::A, inscricao240},
    {19, 14, Pic::Z, cnpj240},
    Cnab::blanks<S2>(33, 20),
    {53, 5, Pic::Z, agencia5},
    Cnab::blanks<S2>(58, 1),
    {59, 12, Pic::Z, conta12},
    {71, 1, Pic::F, [](const S2& c, FieldSink& s) { s.text(c.cedente->ContaDigito); }},
    {72, 1, Pic::A, [](const S2& c, FieldSink& s) { s.text(c.cedente->DigitoVerificadorAgenciaConta); }},
    {73, 30, Pic::A, nomeCedente},
    Cnab::lit<S2>(103, 30, "SICREDI"),
    Cnab::blanks<S2>(133, 10),
    Cnab::lit<S2>(143, 1, "1"),
    {144, 8, Pic::A, hoje240},
    {152, 6, Pic::A, [](const S2& c, FieldSink& s) { s.text(c.agora.time().toString(QStringLiteral("hhmmss"))); }},
    {158, 6, Pic::N, remessa240},
    {164, 3, Pic::N, [](const S2& c, FieldSink& s) { s.number(c.banco->LayoutVersaoArquivo()); }},
    Cnab::lit<S2>(167, 5, "01600"),
    Cnab::blanks<S2>(172, 69),
};

constexpr Field<S2> kHeaderLote240[] = {
    Cnab::lit<S2>(1, 11, "74800011R01"),
    Cnab::blanks<S2>(12, 2),
    {14, 3, Pic::N, [](const S2& c, FieldSink& s) { s.number(c.banco->LayoutVersaoLote()); }},
    Cnab::blanks<S2>(17, 1),
    {18, 1, Pic::A, inscricao240},
    {19, 15, Pic::Z, cnpj240},
    Cnab::blanks<S2>(34, 20),
    {54, 5, Pic::Z, agencia5},
    Cnab::blanks<S2>(59, 1),
    {60, 12, Pic::Z, conta12},
    {72, 1, Pic::A, [](const S2& c, FieldSink& s) { s.text(c.cedente->ContaDigito); }},
    {73, 1, Pic::A, [](const S2& c, FieldSink& s) { s.text(c.cedente->DigitoVerificadorAgenciaConta); }},
    {74, 30, Pic::A, nomeCedente},
    Cnab::blanks<S2>(104, 80),
    {184, 8, Pic::N, remessa240},
    {192, 8, Pic::A, hoje240},
    Cnab::lit<S2>(200, 8, "00000000"),
    Cnab::blanks<S2>(208, 33),
};

template <char Segmento>
constexpr std::array<Field<S2>, 5> inicio240()
{
    return {{
        Cnab::lit<S2>(1, 8, "74800013"),
        {9, 5, Pic::N, [](const S2& c, FieldSink& s) { s.number(c.registro); }},
        Cnab::lit<S2>(14, 1, Segmento == 'P' ? "P" : Segmento == 'Q' ? "Q" : Segmento == 'R' ? "R" : "Y"),
        Cnab::blanks<S2>(15, 1),
        {16, 2, Pic::N, Segmento == 'Y' ? [](const S2&, FieldSink& s) { s.latin1("01"); } : movimento240},
    }};
}
constexpr auto kInicioP = inicio240<'P'>();
constexpr auto kInicioQ = inicio240<'Q'>();
constexpr auto kInicioR = inicio240<'R'>();
constexpr auto kInicioY = inicio240<'Y'>();

// A discount code by the numbers of CNAB 240, whatever layout the boleto is set to.
void descontoCodigo(const S2& c, FieldSink& s, TVIRuTipoDesconto tipo)
{
    s.text(c.banco->TVIRuBancoClass::TipoDescontoToString(tipo));
}

constexpr Field<S2> kSegmentoP[] = {
    {18, 5, Pic::Z, agencia5},
    Cnab::blanks<S2>(23, 1),
    {24, 12, Pic::Z, conta12},
    {36, 1, Pic::A, [](const S2& c, FieldSink& s) { s.text(c.cedente->ContaDigito); }},
    Cnab::blanks<S2>(37, 1),
    {38, 20, Pic::F, [](const S2& c, FieldSink& s) { s.text(c.nossoNumero); }},
    Cnab::lit<S2>(58, 2, "11"),
    {60, 1, Pic::A, [](const S2& c, FieldSink& s) { s.text(c.banco->DefineTipoDocumento()); }},
    {61, 2, Pic::A, [](const S2& c, FieldSink& s) { s.text(c.emissao); }},
    {63, 15, Pic::A, [](const S2& c, FieldSink& s) { s.text(c.titulo->NumeroDocumento); }},
    {78, 8, Pic::A, [](const S2& c, FieldSink& s) { s.date(c.titulo->Vencimento()); }},
    {86, 15, Pic::N, [](const S2& c, FieldSink& s) { s.cents(c.titulo->ValorDocumento()); }},
    Cnab::lit<S2>(101, 5, "00000"),
    Cnab::blanks<S2>(106, 1),
    {107, 2, Pic::N, [](const S2& c, FieldSink& s) { s.text(c.especie); }},
    {109, 1, Pic::A, [](const S2& c, FieldSink& s) { s.text(c.banco->DefineAceite(*c.titulo)); }},
    {110, 8, Pic::A, [](const S2& c, FieldSink& s) { s.date(c.titulo->DataDocumento); }},
    {118, 1, Pic::A, [](const S2& c, FieldSink& s) { s.text(c.codigoJuros); }},
    {119, 8, Pic::A, [](const S2& c, FieldSink& s) { s.date(c.titulo->DataMoraJuros); }},
    {127, 15, Pic::N, [](const S2& c, FieldSink& s) { s.cents(c.titulo->ValorMoraJuros); }},
    {142, 1, Pic::A, [](const S2& c, FieldSink& s) { descontoCodigo(c, s, c.titulo->TipoDesconto); }},
    {143, 8, Pic::A, [](const S2& c, FieldSink& s) { s.text(c.banco->DefineDataDesconto(*c.titulo, u"ddmmyyyy")); }},
    {151, 15, Pic::N, [](const S2& c, FieldSink& s) { s.cents(c.titulo->ValorDesconto); }},
    {166, 15, Pic::N, [](const S2& c, FieldSink& s) { s.cents(c.titulo->ValorIOF); }},
    {181, 15, Pic::N, [](const S2& c, FieldSink& s) { s.cents(c.titulo->ValorAbatimento); }},
    {196, 25, Pic::A, [](const S2& c, FieldSink& s) { s.text(c.titulo->SeuNumero); }},
    {221, 1, Pic::A, [](const S2& c, FieldSink& s) { s.text(c.protesto); }},
    {222, 2, Pic::N, [](const S2& c, FieldSink& s) { s.text(c.dias); }},
    Cnab::lit<S2>(224, 6, "100009"),
    Cnab::zeros<S2>(230, 10),
    Cnab::blanks<S2>(240, 1),
};

QString tipoPessoa(TVIRuPessoa p, const char* outra)
{
    switch (p) {
    case TVIRuPessoa::pFisica: return QStringLiteral("1");
    case TVIRuPessoa::pJuridica: return QStringLiteral("2");
    default: return QLatin1String(outra);
    }
}

// Fifteen digits, or blanks when there is no document.
void documento15(FieldSink& s, const QString& documento)
{
    if (!SomenteNumeros(documento).isEmpty())
        s.digits(documento);
}

constexpr Field<S2> kSegmentoQ[] = {
    {18, 1, Pic::A, [](const S2& c, FieldSink& s) { s.text(tipoPessoa(c.titulo->Sacado.Pessoa, "9")); }},
    {19, 15, Pic::Z, [](const S2& c, FieldSink& s) { documento15(s, c.titulo->Sacado.CNPJCPF); }},
    {34, 40, Pic::A, [](const S2& c, FieldSink& s) { s.text(RemoveAcentos(c.titulo->Sacado.NomeSacado)); }},
    {74, 40, Pic::A, [](const S2& c, FieldSink& s) {
         const TVIRuSacado& p = c.titulo->Sacado;
         s.text((p.Numero.isEmpty() ? p.Logradouro : p.Logradouro + QStringLiteral(", ") + p.Numero).trimmed());
     }},
    {114, 15, Pic::A, [](const S2& c, FieldSink& s) { s.text(RemoveAcentos(c.titulo->Sacado.Bairro)); }},
    {129, 8, Pic::Z, [](const S2& c, FieldSink& s) { s.digits(c.titulo->Sacado.CEP); }},
    {137, 15, Pic::A, [](const S2& c, FieldSink& s) { s.text(RemoveAcentos(c.titulo->Sacado.Cidade)); }},
    {152, 2, Pic::B, [](const S2& c, FieldSink& s) { s.text(c.titulo->Sacado.UF); }},
    {154, 1, Pic::A, [](const S2& c, FieldSink& s) { s.text(tipoPessoa(c.titulo->Sacado.SacadoAvalista.Pessoa, "0")); }},
    {155, 15, Pic::Z, [](const S2& c, FieldSink& s) { documento15(s, c.titulo->Sacado.SacadoAvalista.CNPJCPF); }},
    {170, 40, Pic::A, [](const S2& c, FieldSink& s) { s.text(RemoveAcentos(c.titulo->Sacado.SacadoAvalista.NomeAvalista)); }},
    Cnab::lit<S2>(210, 3, "000"),
    Cnab::blanks<S2>(213, 28),
};

template <Currency TVIRuTitulo::*valor, QDate TVIRuTitulo::*data, TVIRuTipoDesconto TVIRuTitulo::*tipo>
constexpr std::array<Field<S2>, 3> desconto240(int inicio)
{
    return {{
        {quint16(inicio), 1, Pic::A, [](const S2& c, FieldSink& s) { descontoCodigo(c, s, c.titulo->*tipo); }},
        {quint16(inicio + 1), 8, Pic::A, [](const S2& c, FieldSink& s) {
             s.date(c.titulo->*valor == Currency() ? QDate() : c.titulo->*data);
         }},
        {quint16(inicio + 9), 15, Pic::N, [](const S2& c, FieldSink& s) { s.cents(c.titulo->*valor); }},
    }};
}
constexpr auto kDesconto2 = desconto240<&TVIRuTitulo::ValorDesconto2, &TVIRuTitulo::DataDesconto2, &TVIRuTitulo::TipoDesconto2>(18);
constexpr auto kDesconto3 = desconto240<&TVIRuTitulo::ValorDesconto3, &TVIRuTitulo::DataDesconto3, &TVIRuTitulo::TipoDesconto3>(42);

constexpr Field<S2> kSegmentoR[] = {
    Cnab::lit<S2>(66, 1, "2"),
    {67, 8, Pic::A, [](const S2& c, FieldSink& s) { s.date(c.titulo->DataMulta); }},
    {75, 15, Pic::N, [](const S2& c, FieldSink& s) { s.cents(std::max(c.titulo->PercentualMulta, Currency())); }},
    Cnab::blanks<S2>(90, 110),
    Cnab::zeros<S2>(200, 16),
    Cnab::lit<S2>(216, 1, "0"),
    Cnab::zeros<S2>(217, 12),
    Cnab::blanks<S2>(229, 2),
    Cnab::lit<S2>(231, 1, "0"),
    Cnab::blanks<S2>(232, 9),
};

constexpr Field<S2> kSegmentoY[] = {
    Cnab::lit<S2>(18, 2, "04"),
    Cnab::blanks<S2>(20, 62),
    {82, 77, Pic::A, [](const S2& c, FieldSink& s) { s.text(c.cedente->PIX.Chave); }},
    {159, 35, Pic::A, [](const S2& c, FieldSink& s) { s.text(const_cast<TVIRuTitulo*>(c.titulo)->QrCode().txId); }},
    Cnab::blanks<S2>(194, 47),
};

struct Trailler240 {
    int registrosLote;
};

constexpr Field<Trailler240> kTraillerLote240[] = {
    Cnab::lit<Trailler240>(1, 8, "74800015"),
    Cnab::blanks<Trailler240>(9, 9),
    {18, 6, Pic::N, [](const Trailler240& c, FieldSink& s) { s.number(c.registrosLote + 2); }},
    Cnab::zeros<Trailler240>(24, 92),
    Cnab::blanks<Trailler240>(116, 125),
};

constexpr Field<Trailler240> kTraillerArquivo240[] = {
    Cnab::lit<Trailler240>(1, 8, "74899999"),
    Cnab::blanks<Trailler240>(9, 9),
    Cnab::lit<Trailler240>(18, 6, "000001"),
    {24, 6, Pic::N, [](const Trailler240& c, FieldSink& s) { s.number(c.registrosLote + 4); }},
    Cnab::lit<Trailler240>(30, 6, "000000"),
    Cnab::blanks<Trailler240>(36, 205),
};

QString codigoMovimento240(T tipo)
{
    static constexpr Cnab::Code<T, const char*> kCodigos[] = {
        {T::toRemessaBaixar, "02"}, {T::toRemessaConcederAbatimento, "04"}, {T::toRemessaCancelarAbatimento, "05"},
        {T::toRemessaConcederDesconto, "07"}, {T::toRemessaCancelarDesconto, "08"},
        {T::toRemessaAlterarVencimento, "06"}, {T::toRemessaProtestar, "09"},
        {T::toRemessaCancelarInstrucaoProtestoBaixa, "10"}, {T::toRemessaCancelarInstrucaoProtesto, "11"},
        {T::toRemessaDispensarJuros, "13"}, {T::toRemessaOutrasOcorrencias, "31"},
        {T::toRemessaNegativacaoSerasa, "45"}, {T::toRemessaExcluirNegativacaoSerasa, "75"},
        {T::toRemessaAlterarJurosMora, "12"}, {T::toRemessaAlterarDesconto, "16"},
        {T::toRemessaNaoConcederDesconto, "17"}, {T::toRemessaExcluirNegativacaoSerasaBaixar, "76"},
    };
    return Cnab::lookup(kCodigos, tipo).value_or(QStringLiteral("01"));
}

QString especie240(const QString& especie)
{
    static constexpr Cnab::Code<const char*, const char*> kCodigos[] = {
        {"DMI", "03"}, {"DSI", "05"}, {"DR", "06"}, {"LC", "07"}, {"NP", "12"},
        {"NPR", "13"}, {"NS", "16"}, {"RC", "17"}, {"ND", "19"}, {"BP", "32"},
    };
    for (const auto& e : kCodigos) {
        if (especie == QLatin1String(e.key))
            return QLatin1String(e.value);
    }
    return QStringLiteral("99");
}

// Whole days from the due date as two digits; more than 99 would be cut into another term.
QString dias2(const QDate& de, const QDate& ate)
{
    const qint64 dias = de.daysTo(ate);
    if (dias < 0 || dias > 99)
        throw EVIRuBoleto(QStringLiteral("Prazo acima de 99 dias para o Sicredi: %1").arg(dias));
    return ZeroFill(dias, 2);
}

}  // namespace
}  // namespace bancosicredi

QString TVIRuBancoSicredi::GerarRegistroHeader240(int numeroRemessa)
{
    bancosicredi::S2 ctx{this, nullptr, &cedente()};
    ctx.numeroRemessa = numeroRemessa;
    ctx.agora = QDateTime::currentDateTime();
    QString texto = Cnab::fill<bancosicredi::S2>(bancosicredi::kHeaderArquivo240, ctx, 240) + QStringLiteral("\r\n")
        + Cnab::fill<bancosicredi::S2>(bancosicredi::kHeaderLote240, ctx, 240);
    UpperAscii(texto);
    return texto;
}

QString TVIRuBancoSicredi::GerarRegistroTransacao240(TVIRuTitulo& titulo)
{
    const TVIRuCedente& c = cedente();
    bancosicredi::S2 ctx{this, &titulo, &c};
    ctx.movimento = bancosicredi::codigoMovimento240(titulo.OcorrenciaOriginal.Tipo);
    ctx.especie = bancosicredi::especie240(titulo.EspecieDoc);
    ctx.nossoNumero = nossoNumero9(titulo);
    ctx.codigoJuros = DefineCodigoMoraJuros(titulo);
    if (c.ContaDigito.size() > 1)
        throw EVIRuBoleto(QStringLiteral("Dígito da conta deve ter 1 caractere para o Sicredi: %1").arg(c.ContaDigito));
    switch (c.ResponEmissao) {
    case TVIRuResponEmissao::tbCliEmite: ctx.emissao = QStringLiteral("22"); break;
    case TVIRuResponEmissao::tbBancoEmite: ctx.emissao = QStringLiteral("11"); break;
    case TVIRuResponEmissao::tbBancoReemite: ctx.emissao = QStringLiteral("41"); break;
    case TVIRuResponEmissao::tbBancoNaoReemite: ctx.emissao = QStringLiteral("52"); break;
    default:
        throw EVIRuBoleto(QStringLiteral("Emissão pré-impressa pelo banco não tem código no CNAB 240 do Sicredi"));
    }
    const QDate& venc = titulo.Vencimento();
    ctx.protesto = QStringLiteral("3");
    ctx.dias = QStringLiteral("00");
    if (titulo.DataProtesto().isValid() && titulo.DataProtesto() > venc) {
        ctx.protesto = QStringLiteral("1");
        ctx.dias = bancosicredi::dias2(venc, titulo.DataProtesto());
    } else if (titulo.DataNegativacao().isValid() && venc.isValid() && titulo.DataNegativacao() >= venc.addDays(3)) {
        ctx.protesto = QStringLiteral("8");
        ctx.dias = bancosicredi::dias2(venc, titulo.DataNegativacao());
    }
    if (ctx.movimento == QLatin1String("75") || ctx.movimento == QLatin1String("76"))
        ctx.protesto = QStringLiteral("9");

    const bool pix = !c.PIX.Chave.isEmpty();
    const int segmentos = pix ? 4 : 3;
    const int base = segmentos * indiceNaLista(titulo);
    ctx.registro = base + 1;
    QString texto = Cnab::fillLayers(ctx, 240, bancosicredi::kInicioP, bancosicredi::kSegmentoP);
    ctx.registro = base + 2;
    texto += QStringLiteral("\r\n") + Cnab::fillLayers(ctx, 240, bancosicredi::kInicioQ, bancosicredi::kSegmentoQ);
    ctx.registro = base + 3;
    texto += QStringLiteral("\r\n")
        + Cnab::fillLayers(ctx, 240, bancosicredi::kInicioR, bancosicredi::kDesconto2, bancosicredi::kDesconto3,
                           bancosicredi::kSegmentoR);
    if (pix) {
        ctx.registro = base + 4;
        texto += QStringLiteral("\r\n") + Cnab::fillLayers(ctx, 240, bancosicredi::kInicioY, bancosicredi::kSegmentoY);
    } else {
        UpperAscii(texto);
    }
    QtdRegsCobranca = segmentos;
    return texto;
}

QString TVIRuBancoSicredi::GerarRegistroTrailler240(const QStringList& remessa)
{
    const bancosicredi::Trailler240 ctx{int(remessa.size() - 1) * QtdRegsCobranca};
    return Cnab::fill<bancosicredi::Trailler240>(bancosicredi::kTraillerLote240, ctx, 240) + QStringLiteral("\r\n")
        + Cnab::fill<bancosicredi::Trailler240>(bancosicredi::kTraillerArquivo240, ctx, 240);
}

QStringList TVIRuBancoSicredi::ProblemasDeLayout()
{
    QStringList p;
    p += Cnab::layoutProblems("header 400", 400, bancosicredi::kHeader400);
    p += Cnab::layoutProblems("detalhe 400", 400, bancosicredi::kDetalhe400);
    p += Cnab::layoutProblems("mensagem 400", 400, bancosicredi::kMensagem400);
    p += Cnab::layoutProblems("informativo 400", 400, bancosicredi::kInformativo400);
    p += Cnab::layoutProblems("avalista 400", 400, bancosicredi::kAvalista400);
    p += Cnab::layoutProblems("segundo desconto 400", 400, bancosicredi::kDesconto2400);
    p += Cnab::layoutProblems("PIX 400", 400, bancosicredi::kPix400);
    p += Cnab::layoutProblems("trailer 400", 400, bancosicredi::kTrailler400);
    p += Cnab::layoutProblems("header de arquivo 240", 240, bancosicredi::kHeaderArquivo240);
    p += Cnab::layoutProblems("header de lote 240", 240, bancosicredi::kHeaderLote240);
    p += Cnab::layoutProblems("segmento P", 240, bancosicredi::kInicioP, bancosicredi::kSegmentoP);
    p += Cnab::layoutProblems("segmento Q", 240, bancosicredi::kInicioQ, bancosicredi::kSegmentoQ);
    p += Cnab::layoutProblems("segmento R", 240, bancosicredi::kInicioR, bancosicredi::kDesconto2,
                              bancosicredi::kDesconto3, bancosicredi::kSegmentoR);
    p += Cnab::layoutProblems("segmento Y", 240, bancosicredi::kInicioY, bancosicredi::kSegmentoY);
    p += Cnab::layoutProblems("trailer de lote 240", 240, bancosicredi::kTraillerLote240);
    p += Cnab::layoutProblems("trailer de arquivo 240", 240, bancosicredi::kTraillerArquivo240);
    return p;
}

// ---------------------------------------------------------------------------------------------
// Returns

namespace bancosicredi {
namespace {

// Holds the nine-digit nosso número of the return forms while a file is read, and gives the
// five-digit size back however the reading ends.
class TamanhoRetorno {
public:
    explicit TamanhoRetorno(TVIRuBancoClass& banco) : m_banco(banco) { m_banco.setTamanhoMaximoNossoNum(9); }
    ~TamanhoRetorno() { m_banco.setTamanhoMaximoNossoNum(5); }

private:
    TVIRuBancoClass& m_banco;
};

// "yyyymmdd"; zeros or blanks give no date, anything else that is not a date is refused.
QDate dataAAAAMMDD(const LineReader& l, int inicio)
{
    if (l.number(inicio, 8) == 0)
        return {};
    const QStringView v = l.raw(inicio, 8);
    const QDate d(v.left(4).toInt(), v.mid(4, 2).toInt(), v.mid(6, 2).toInt());
    if (!d.isValid())
        l.fail(QStringLiteral("data inválida nas posições %1 a %2 (\"%3\")").arg(inicio).arg(inicio + 7).arg(v));
    return d;
}

// A nosso número with letters would be stored as another number: refused.
QString nossoNumeroRetorno(const LineReader& l, int inicio, int tamanho)
{
    l.number(inicio, tamanho);
    return l.trimmed(inicio, tamanho);
}

}  // namespace
}  // namespace bancosicredi

QString TVIRuBancoSicredi::DefineNossoNumeroRetorno(const LineReader& linha)
{
    const int tamanho = boleto().LerNossoNumeroCompleto ? fpTamanhoMaximoNossoNum : fpTamanhoMaximoNossoNum - 1;
    return bancosicredi::nossoNumeroRetorno(linha, 48, tamanho);
}

int TVIRuBancoSicredi::DefinePosicaoNossoNumeroRetorno() { return 48; }

void TVIRuBancoSicredi::LerRetorno400(const QStringList& retorno)
{
    const bancosicredi::TamanhoRetorno tamanho(*this);
    TVIRuBancoClass::LerRetorno400(retorno);
}

void TVIRuBancoSicredi::LerCabecalhoRetorno400(const QStringList& retorno)
{
    TVIRuBoleto& b = boleto();
    TVIRuCedente& c = cedente();
    const LineReader header(retorno.value(0), 1);
    conferirBancoRetorno(header.numberOr(77, 3, -1));
    header.requireLength(400);
    const int numero = int(header.number(111, 7));
    const QDate data = bancosicredi::dataAAAAMMDD(header, 95);
    const QString codigo = header.trimmed(27, 5);
    QString documento = header.trimmed(32, 14);
    b.NumeroArquivo = numero;
    b.DataArquivo = data;
    if (!b.LeCedenteRetorno) {
        if (codigo != SomenteNumeros(c.CodigoCedente))
            throw EVIRuBoleto(QStringLiteral("Agencia\\Conta do arquivo inválido"));
        return;   // the configured beneficiary is kept as it is
    }
    // The beneficiary is taken from the file; the header carries no agency, account or name.
    c.Nome.clear();
    c.setAgencia({});
    c.AgenciaDigito.clear();
    c.setConta({});
    c.ContaDigito.clear();
    c.setTipoInscricao(TVIRuPessoa::pJuridica);
    if (!documento.startsWith(QLatin1String("0000000000"))) {
        if (!CNPJValido(documento)) {
            documento = documento.mid(3, 11);
            c.setTipoInscricao(TVIRuPessoa::pFisica);
        }
        c.setCNPJCPF(documento);
    }
    c.CodigoCedente = codigo;
}

void TVIRuBancoSicredi::LerDetalheRetorno400(const LineReader& l, TVIRuTitulo& t)
{
    static constexpr Cnab::Code<char16_t, const char*> kEspecies[] = {
        {u' ', "OS"}, {u'K', "OS"}, {u'A', "DMI"}, {u'B', "DR"}, {u'C', "NP"}, {u'D', "NR"},
        {u'E', "NS"}, {u'G', "RC"}, {u'H', "LC"}, {u'I', "ND"}, {u'J', "DSI"},
    };
    t.setCarteira(l.text(14, 1));
    const bool simples = t.Carteira() == QLatin1String("1") || t.Carteira() == QLatin1String("A");
    if (simples) {
        t.setNossoNumero(DefineNossoNumeroRetorno(l));
        t.setVencimento(l.date(147, 6));
        if (const auto especie = Cnab::lookup(kEspecies, l.at(175).unicode()))
            t.EspecieDoc = *especie;
        t.ValorDespesaCobranca = l.amount(176, 13);
        t.ValorOutrasDespesas = l.amount(189, 13);
    } else {
        t.setNossoNumero(bancosicredi::nossoNumeroRetorno(l, 48, 9));
    }
    t.SeuNumero = l.text(117, 10);
    t.NumeroDocumento = t.SeuNumero;
    t.setValorDocumento(l.amount(153, 13));
    t.ValorAbatimento = l.amount(228, 13);
    t.ValorDesconto = l.amount(241, 13);
    t.ValorRecebido = l.amount(254, 13);
    t.ValorMoraJuros = l.amount(267, 13);
    t.ValorOutrosCreditos = l.amount(280, 13);
    if (const QDate d = bancosicredi::dataAAAAMMDD(l, 329); d.isValid())
        t.DataCredito = d;
    const int codigo = int(l.number(109, 2));
    t.OcorrenciaOriginal.Tipo = CodOcorrenciaToTipo(codigo);
    t.DataOcorrencia = l.date(111, 6);

    if (codigo == 19) {
        const QChar resposta = l.at(295);
        t.MotivoRejeicaoComando.append(QString(resposta));
        t.DescricaoMotivoRejeicaoComando.append(resposta == QLatin1Char('A') ? QStringLiteral("A - Aceito")
                                                                            : QStringLiteral("D - Desprezado"));
        return;
    }
    const int motivos = simples ? 5 : 1;
    for (int i = 0; i < motivos; ++i) {
        const QString motivo = l.text(319 + 2 * i, 2);
        if (i > 0 && (motivo == QLatin1String("00") || motivo.trimmed().isEmpty()))
            continue;
        t.MotivoRejeicaoComando.append(motivo);
        t.DescricaoMotivoRejeicaoComando.append(CodMotivoRejeicaoToDescricao(t.OcorrenciaOriginal.Tipo, motivo));
    }
}

void TVIRuBancoSicredi::LerComplementoRetorno400(const LineReader& l, TVIRuTitulo& t)
{
    if (l.at(1) != QLatin1Char('8'))
        return;
    TVIRuBoletoPIXQRCode& pix = t.QrCode();
    pix.txId = l.text(21, 35);
    pix.url = l.text(57, 77);
    pix.emv = l.text(135, 256);
}

void TVIRuBancoSicredi::LerRetorno240(const QStringList& retorno)
{
    // A title is its T segment and the U right after it: a T without its U has no amounts or
    // dates of payment, so the file is refused rather than read as settled for nothing.
    for (int i = 1; i + 1 < retorno.size(); ++i) {
        const LineReader t(retorno.at(i), i + 1);
        const LineReader u(retorno.at(i + 1), i + 2);
        if (t.at(8) == QLatin1Char('3') && t.at(14) == QLatin1Char('T')
            && (u.at(8) != QLatin1Char('3') || u.at(14) != QLatin1Char('U')))
            t.fail(QStringLiteral("segmento T sem o segmento U que o completa"));
    }
    const bancosicredi::TamanhoRetorno tamanho(*this);
    TVIRuBancoClass::LerRetorno240(retorno);
    // The batch header carries the date the credit reaches the account.
    const LineReader lote(retorno.value(1), 2);
    if (!lote.raw(200, 2).trimmed().isEmpty() && lote.raw(200, 2) != QLatin1String("00"))
        boleto().DataCreditoLanc = lote.date(200, 8);
}

void TVIRuBancoSicredi::LerCabecalhoRetorno240(const LineReader& header)
{
    TVIRuBoleto& b = boleto();
    TVIRuCedente& c = cedente();
    lerHeaderArquivo240(header);
    header.requireLength(240);
    const QString codigo = header.text(33, 5);
    const QString agencia = header.text(54, 4);
    header.number(33, 5);
    header.number(54, 4);
    ValidarDadosRetorno(agencia, codigo, {}, true);
    if (!b.LeCedenteRetorno)
        return;   // the configured beneficiary is kept as it is
    const TVIRuPessoa pessoa = header.at(18) == QLatin1Char('1') ? TVIRuPessoa::pFisica : TVIRuPessoa::pJuridica;
    const QString documento = pessoa == TVIRuPessoa::pJuridica ? header.text(19, 14) : header.text(22, 11);
    c.Nome = header.trimmed(73, 30);
    c.setTipoInscricao(pessoa);
    if (!documento.startsWith(QLatin1String("0000000000")))
        c.setCNPJCPF(documento);
    c.CodigoCedente = codigo;
    c.setAgencia(agencia);
    c.AgenciaDigito = SomenteNumeros(header.raw(58, 1));
    c.setConta(header.text(59, 12));
    c.ContaDigito = header.text(71, 1);
}

void TVIRuBancoSicredi::LerSegmentoTRetorno240(const LineReader& l, TVIRuTitulo& t)
{
    t.OcorrenciaOriginal.Tipo = CodOcorrenciaToTipo(int(l.number(16, 2)));
    t.setNossoNumero(bancosicredi::nossoNumeroRetorno(l, 38, boleto().LerNossoNumeroCompleto ? 9 : 8));
    t.setCarteira(l.text(58, 1));
    t.NumeroDocumento = l.trimmed(59, 15);
    t.setVencimento(l.date(74, 8));
    t.setValorDocumento(l.amount(82, 15));
    t.SeuNumero = l.trimmed(106, 25);
    switch (l.at(133).unicode()) {
    case u'1':
        t.Sacado.Pessoa = TVIRuPessoa::pFisica;
        t.Sacado.CNPJCPF = l.text(138, 11);
        break;
    case u'2':
        t.Sacado.Pessoa = TVIRuPessoa::pJuridica;
        t.Sacado.CNPJCPF = l.text(135, 14);
        break;
    default:
        t.Sacado.Pessoa = TVIRuPessoa::pOutras;
        t.Sacado.CNPJCPF = l.text(134, 15);
        break;
    }
    t.Sacado.NomeSacado = l.trimmed(149, 40);
    t.ValorDespesaCobranca = l.amount(199, 15);
    for (int pos = 214; pos <= 222; pos += 2) {
        const QString motivo = l.text(pos, 2);
        if (motivo.trimmed().isEmpty())
            continue;
        t.MotivoRejeicaoComando.append(motivo);
        t.DescricaoMotivoRejeicaoComando.append(CodMotivoRejeicaoToDescricao(t.OcorrenciaOriginal.Tipo, motivo));
    }
}

void TVIRuBancoSicredi::LerSegmentoURetorno240(const LineReader& l, TVIRuTitulo& t)
{
    if (l.at(14) == QLatin1Char('Y')) {
        const QString url = l.trimmed(82, 77);
        if (!url.isEmpty())
            t.QrCode().PIXQRCodeDinamico(url, l.trimmed(159, 35), t);
        return;
    }
    if (l.at(14) != QLatin1Char('U'))
        return;
    t.ValorMoraJuros = l.amount(18, 15);
    t.ValorDesconto = l.amount(33, 15);
    t.ValorAbatimento = l.amount(48, 15);
    t.ValorIOF = l.amount(63, 15);
    t.ValorPago = l.amount(78, 15);
    t.ValorRecebido = l.amount(93, 15);
    t.ValorOutrasDespesas = l.amount(108, 15);
    t.ValorOutrosCreditos = l.amount(123, 15);
    t.DataOcorrencia = l.date(138, 8);
    t.DataCredito = l.raw(146, 2).trimmed().isEmpty() ? t.DataOcorrencia : l.date(146, 8);
}
