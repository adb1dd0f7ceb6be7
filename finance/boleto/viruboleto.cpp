#include "finance/boleto/viruboleto.h"

#include "core/win1252.h"
#include "finance/boleto/boletotexto.h"
#include "finance/boleto/eviruboleto.h"
#include "finance/boleto/viruboletofc.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QIODevice>
#include <QSaveFile>
#include <QStringDecoder>

#include <utility>

using namespace BoletoTexto;

TVIRuBoleto::TVIRuBoleto()
    : m_banco(std::make_unique<TVIRuBanco>(*this)), m_cedente(std::make_unique<TVIRuCedente>(*this))
{
}

TVIRuBoleto::~TVIRuBoleto()
{
    // Titles read the bank in their destructors' members; free them before the bank.
    m_titulos.clear();
    if (m_fc && m_fc->VIRuBoleto() == this)
        m_fc->Notification(this);
}

void TVIRuBoleto::setVIRuBoletoFC(TVIRuBoletoFCClass* fc)
{
    if (fc == m_fc)
        return;
    TVIRuBoletoFCClass* anterior = m_fc;
    m_fc = fc;
    if (anterior && anterior->VIRuBoleto() == this)
        anterior->setVIRuBoleto(nullptr);
    if (fc && fc->VIRuBoleto() != this)
        fc->setVIRuBoleto(this);
}

TVIRuTitulo& TVIRuBoleto::CriarTituloNaLista()
{
    void* slot = m_arena.Reservar();
    TVIRuTitulo* titulo = nullptr;
    try {
        titulo = ::new (slot) TVIRuTitulo(*this);
    } catch (...) {
        m_arena.Devolver(slot);
        throw;
    }
    std::unique_ptr<TVIRuTitulo, TVIRuTituloDeleter> dono(titulo, TVIRuTituloDeleter{&m_arena});
    m_titulos.push_back(std::move(dono));
    return *m_titulos.back();
}

QDate TVIRuBoleto::Hoje() const
{
    const qint64 agora = QDateTime::currentMSecsSinceEpoch();
    if (agora >= m_hojeAteMs || agora < m_hojeDesdeMs) {   // also when the clock was set back
        m_hoje = QDateTime::fromMSecsSinceEpoch(agora).date();
        m_hojeDesdeMs = m_hoje.startOfDay().toMSecsSinceEpoch();
        m_hojeAteMs = m_hoje.addDays(1).startOfDay().toMSecsSinceEpoch();
    }
    return m_hoje;
}

TVIRuBoletoRetornoWS& TVIRuBoleto::CriarRetornoWebNaLista()
{
    m_consultaRetornoWeb.push_back(std::make_unique<TVIRuBoletoRetornoWS>());
    return *m_consultaRetornoWeb.back();
}

TVIRuBoletoRetornoWS& TVIRuBoleto::GetListaRetornoWeb(int indice)
{
    return m_titulos.at(size_t(indice))->RetornoWeb();
}

int TVIRuBoleto::IndiceDe(const TVIRuTitulo& titulo) const
{
    for (size_t i = 0; i < m_titulos.size(); ++i) {
        if (m_titulos[i].get() == &titulo)
            return int(i);
    }
    return -1;
}

void TVIRuBoleto::EhObrigatorioAgencia() { m_banco->BancoClass().EhObrigatorioAgencia(); }
void TVIRuBoleto::EhObrigatorioAgenciaDV() { m_banco->BancoClass().EhObrigatorioAgenciaDV(); }
void TVIRuBoleto::EhObrigatorioConta() { m_banco->BancoClass().EhObrigatorioConta(); }
void TVIRuBoleto::EhObrigatorioContaDV() { m_banco->BancoClass().EhObrigatorioContaDV(); }
void TVIRuBoleto::EhObrigatorioNomeBeneficiario() { m_banco->BancoClass().EhObrigatorioNomeBeneficiario(); }

void TVIRuBoleto::ChecarDadosObrigatorios()
{
    m_banco->BancoClass().ExigirCampos();
}

QStringList TVIRuBoleto::linhasRemessa(int numeroRemessa, QString& nomeArquivo)
{
    if (m_titulos.empty())
        throw EVIRuBoleto(QStringLiteral("Lista de Boletos está vazia"));
    ChecarDadosObrigatorios();
    m_cedente->ConferirTamanhos();
    if (m_banco->Numero() == 77) {
        NumeroArquivo = numeroRemessa;
        NomeArqRemessa.clear();
    }
    nomeArquivo = m_banco->CalcularNomeArquivoRemessa();

    QStringList linhas;
    linhas.reserve(qsizetype(m_titulos.size()) * 2 + 4);
    if (LayoutRemessa == TVIRuLayoutRemessa::c240) {
        linhas.append(m_banco->GerarRegistroHeader240(numeroRemessa));
        for (const auto& t : m_titulos)
            linhas.append(m_banco->GerarRegistroTransacao240(*t));
        linhas.append(m_banco->GerarRegistroTrailler240(linhas));
    } else {
        m_banco->GerarRegistroHeader400(numeroRemessa, linhas);
        for (const auto& t : m_titulos)
            m_banco->GerarRegistroTransacao400(*t, linhas);
        m_banco->GerarRegistroTrailler400(linhas);
    }
    return linhas;
}

QByteArray TVIRuBoleto::GerarRemessaBytes(int numeroRemessa, QString* nomeArquivo)
{
    QString nome;
    const QStringList linhas = linhasRemessa(numeroRemessa, nome);
    if (nomeArquivo)
        *nomeArquivo = nome;

    // Every record (also those inside a multi-record entry) becomes one line ended by CR LF, in
    // the Windows code page. Latin-1 characters are the same bytes there; the rest goes through
    // the code-page table one character at a time.
    qsizetype total = 0;
    for (const QString& l : linhas)
        total += l.size() + 2;
    QByteArray bytes(total, Qt::Uninitialized);
    char* out = bytes.data();
    qsizetype n = 0;
    const bool semAcentos = RemoveAcentosArqRemessa;
    // A lone CR or LF inside a line grows it by one byte.
    auto reservar = [&](qsizetype mais) {
        if (n + mais > bytes.size()) {
            bytes.resize(n + mais + 1024);
            out = bytes.data();
        }
    };
    for (const QString& l : linhas) {
        const char16_t* p = reinterpret_cast<const char16_t*>(l.constData());
        const qsizetype tamanho = l.size();
        // Nearly every line is printable Latin-1 (ASCII when accents are removed), its records
        // joined by CR LF: narrowed and checked in one plain loop the compiler vectorises, and
        // the pairs checked in another. Anything else is written again the careful way.
        reservar(tamanho + 2);
        char* o = out + n;
        char16_t outro = 0;   // a character that does not stand for its own byte
        if (semAcentos) {
            for (qsizetype i = 0; i < tamanho; ++i) {
                const char16_t c = p[i];
                o[i] = char(c);
                outro |= char16_t((char16_t(c - 0x20) > 0x5F) & (c != u'\r') & (c != u'\n'));
            }
        } else {
            for (qsizetype i = 0; i < tamanho; ++i) {
                const char16_t c = p[i];
                o[i] = char(c);
                outro |= char16_t((char16_t(c - 0x20) > 0x5F) & (char16_t(c - 0xA0) > 0x5F) & (c != u'\r')
                                  & (c != u'\n'));
            }
        }
        char16_t solta = 0;   // a CR without its LF, or an LF without its CR
        for (qsizetype i = 0; i + 1 < tamanho; ++i)
            solta |= char16_t((p[i] == u'\r') != (p[i + 1] == u'\n'));
        if (tamanho > 0)
            solta |= char16_t((p[0] == u'\n') | (p[tamanho - 1] == u'\r'));
        if (!(outro | solta)) {
            n += tamanho;
        } else {
            for (qsizetype i = 0; i < tamanho; ++i) {
                const char16_t c = p[i];
                if (char16_t(c - 0x20) <= 0x5F) {
                    out[n++] = char(c);
                    continue;
                }
                if (c == u'\r' || c == u'\n') {
                    if (c == u'\r' && i + 1 < tamanho && p[i + 1] == u'\n')
                        ++i;
                    reservar(tamanho - i + 2);
                    out[n++] = '\r';
                    out[n++] = '\n';
                    continue;
                }
                const char16_t u = semAcentos ? LetraSemAcento(QChar(c)).unicode() : c;
                if (u < 0x80 || (u >= 0xA0 && u <= 0xFF)) {
                    out[n++] = char(u);
                } else {
                    const QChar q(u);
                    out[n++] = toWin1252(QStringView(&q, 1)).at(0);
                }
            }
        }
        out[n++] = '\r';
        out[n++] = '\n';
    }
    bytes.truncate(n);
    return bytes;
}

QString TVIRuBoleto::GerarRemessaStream(int numeroRemessa, QIODevice& stream)
{
    QString nome;
    const QByteArray bytes = GerarRemessaBytes(numeroRemessa, &nome);
    if (stream.write(bytes) != bytes.size())
        throw EVIRuBoleto(QStringLiteral("Erro ao gravar a remessa: %1").arg(stream.errorString()));
    return nome;
}

QString TVIRuBoleto::GerarRemessa(int numeroRemessa)
{
    if (m_titulos.empty())
        throw EVIRuBoleto(QStringLiteral("Lista de Boletos está vazia"));
    ChecarDadosObrigatorios();
    if (DirArqRemessa.isEmpty() || !QDir().mkpath(DirArqRemessa) || !QFileInfo(DirArqRemessa).isDir())
        throw EVIRuBoleto(QStringLiteral("Diretório inválido:\r\n") + DirArqRemessa);
    QString nome;
    const QByteArray bytes = GerarRemessaBytes(numeroRemessa, &nome);
    if (nome.isEmpty())
        return nome;
    QSaveFile arquivo(nome);
    if (!arquivo.open(QIODevice::WriteOnly) || arquivo.write(bytes) != bytes.size() || !arquivo.commit())
        throw EVIRuBoleto(QStringLiteral("Erro ao gravar o arquivo de remessa %1: %2").arg(nome, arquivo.errorString()));
    return nome;
}

namespace {


QStringList dividirLinhas(const QString& texto)
{
    QStringList linhas;
    const QChar* p = texto.constData();
    const qsizetype n = texto.size();
    qsizetype inicio = 0;
    for (qsizetype i = 0; i < n; ++i) {
        const char16_t c = p[i].unicode();
        if (c != '\r' && c != '\n')
            continue;
        linhas.append(QString(p + inicio, i - inicio));
        if (c == '\r' && i + 1 < n && p[i + 1] == QLatin1Char('\n'))
            ++i;
        inicio = i + 1;
    }
    if (inicio < n)
        linhas.append(QString(p + inicio, n - inicio));
    while (!linhas.isEmpty() && linhas.back().isEmpty())
        linhas.removeLast();
    return linhas;
}

}  // namespace

void TVIRuBoleto::LerRetorno(QIODevice* stream)
{
    QByteArray bytes;
    QString caminho;
    if (stream) {
        bytes = stream->readAll();
    } else {
        if (NomeArqRetorno.isEmpty())
            throw EVIRuBoleto(QStringLiteral("NomeArqRetorno deve ser informado."));
        caminho = NomeArqRetorno;
        if (!QFileInfo::exists(caminho)) {
            QString pasta = DirArqRetorno;
            if (!pasta.isEmpty() && !pasta.endsWith(QLatin1Char('/')))
                pasta += QLatin1Char('/');
            caminho = pasta + NomeArqRetorno;
        }
        QFile arquivo(caminho);
        if (!QFileInfo(caminho).isFile() || !arquivo.open(QIODevice::ReadOnly))
            throw EVIRuBoleto(QStringLiteral("Arquivo não encontrado:\r\n") + caminho);
        bytes = arquivo.readAll();
    }
    LerRetornoLinhas(dividirLinhas(DecodificarArquivoTexto(bytes)), caminho);
}

void TVIRuBoleto::LerRetornoLinhas(const QStringList& linhas, const QString& caminho)
{
    // A file refused before any of its titles was read (its header, its bank, its beneficiary)
    // leaves the list as it was; one refused at a later line keeps the titles read before it.
    TListadeBoletos anteriores = std::exchange(m_titulos, {});
    try {
        lerRetornoLinhas(linhas, caminho);
    } catch (...) {
        if (m_titulos.empty())
            m_titulos = std::move(anteriores);
        throw;
    }
}

void TVIRuBoleto::lerRetornoLinhas(const QStringList& linhas, const QString& caminho)
{
    if (linhas.isEmpty()) {
        throw EVIRuBoleto(QStringLiteral("O Arquivo de Retorno:\r\n") + caminho
                          + QStringLiteral("\r\nestá vazio.\r\n Não há dados para processar"));
    }
    const QString& primeira = linhas.first();
    QString codigoBanco;
    if (primeira.size() == 240) {
        if (primeira.at(142) != QLatin1Char('2'))
            throw EVIRuBoleto(caminho + QStringLiteral("\r\nNão é um arquivo de Retorno de cobrança com layout CNAB240"));
        codigoBanco = primeira.left(3);
        LayoutRemessa = TVIRuLayoutRemessa::c240;
    } else if (primeira.size() == 400) {
        if (!primeira.startsWith(QLatin1String("02RETORNO")))
            throw EVIRuBoleto(caminho + QStringLiteral("\r\nNão é um arquivo de Retorno de cobrança com layout CNAB400"));
        codigoBanco = primeira.mid(76, 3);
        LayoutRemessa = TVIRuLayoutRemessa::c400;
    } else {
        throw EVIRuBoleto(caminho + QStringLiteral("\r\nNão é um arquivo de  Retorno de cobrança CNAB240 ou CNAB400"));
    }
    if (codigoBanco != ZeroFill(m_banco->Numero(), 3) && codigoBanco != ZeroFill(m_banco->NumeroCorrespondente(), 3)) {
        if (!LeCedenteRetorno)
            throw EVIRuBoleto(QStringLiteral("Arquivo de retorno de banco diferente do Cedente"));
        m_banco->setTipoCobranca(GetTipoCobranca(int(LerInteiro(codigoBanco).value_or(0))));
    }
    if (LayoutRemessa == TVIRuLayoutRemessa::c240)
        m_banco->LerRetorno240(linhas);
    else
        m_banco->LerRetorno400(linhas);
}

bool TVIRuBoleto::Enviar()
{
    if (m_configuracoes.WebService.Operacao != TOperacao::tpConsulta && m_titulos.empty())
        throw EVIRuBoleto(QStringLiteral("Lista de Boletos está vazia"));
    ChecarDadosObrigatorios();
    if (!CriarDespachante)
        return m_configuracoes.WebService.Enviar();
    std::unique_ptr<TVIRuBoletoDespachante> despachante = CriarDespachante(*this);
    m_consultaRetornoWeb.clear();
    try {
        return despachante->Enviar();
    } catch (const std::exception& e) {
        const QString mensagem = dynamic_cast<const EVIRuBoleto*>(&e)
            ? static_cast<const EVIRuBoleto&>(e).message() : QString::fromUtf8(e.what());
        const auto resposta = despachante->RetornoBanco();
        if (!resposta || (resposta->first == 0 && resposta->second.trimmed().isEmpty()))
            throw EVIRuBoleto(QStringLiteral("Erro: ") + mensagem);
        throw EVIRuBoleto(QStringLiteral("Erro: %1\r\n%2\r\n").arg(resposta->first).arg(resposta->second));
    }
}

void TVIRuBoleto::exigirFC(bool exigirBanco)
{
    if (!m_fc)
        throw EVIRuBoleto(QStringLiteral("Nenhum componente \"VIRuBoletoFC\" associado"));
    if (exigirBanco && m_banco->Numero() == 0)
        throw EVIRuBoleto(QStringLiteral("Banco não definido, impossivel listar boleto"));
    ChecarDadosObrigatorios();
}

void TVIRuBoleto::Imprimir()
{
    exigirFC(true);
    m_fc->Imprimir();
}

void TVIRuBoleto::Imprimir(QIODevice& stream)
{
    exigirFC(true);
    m_fc->Imprimir(&stream);
}

namespace {

// Restores the printing component's single-slip index whatever happens.
struct IndiceIndividual {
    TVIRuBoletoFCClass* fc;
    int anterior;
    IndiceIndividual(TVIRuBoletoFCClass* f, int indice) : fc(f), anterior(f->IndiceImprimirIndividual)
    {
        fc->IndiceImprimirIndividual = indice;
    }
    ~IndiceIndividual() { fc->IndiceImprimirIndividual = anterior; }
};

}  // namespace

void TVIRuBoleto::Imprimir(int indice)
{
    exigirFC(true);
    IndiceIndividual guarda(m_fc, indice);
    m_fc->Imprimir();
}

void TVIRuBoleto::Imprimir(int indice, QIODevice& stream)
{
    exigirFC(true);
    IndiceIndividual guarda(m_fc, indice);
    m_fc->Imprimir(&stream);
}

QString TVIRuBoleto::GerarPDF()
{
    exigirFC(false);
    return m_fc->GerarPDF();
}

void TVIRuBoleto::GerarPDF(QIODevice& stream)
{
    exigirFC(false);
    m_fc->GerarPDF(&stream);
}

QString TVIRuBoleto::GerarPDF(int indice)
{
    exigirFC(false);
    return m_fc->GerarPDF(indice);
}

void TVIRuBoleto::GerarPDF(int indice, QIODevice& stream)
{
    exigirFC(false);
    m_fc->GerarPDF(indice, &stream);
}

void TVIRuBoleto::GerarHTML()
{
    exigirFC(false);
    m_fc->GerarHTML();
}

void TVIRuBoleto::GerarJPG()
{
    exigirFC(false);
    m_fc->GerarJPG();
}

namespace {

QStringList enderecos(const QString& texto)
{
    const QChar separador = texto.contains(QLatin1Char(';')) ? QLatin1Char(';') : QLatin1Char(',');
    QStringList partes;
    QString atual;
    bool aspas = false;
    bool inicio = true;
    for (QChar c : texto) {
        if (inicio && (c.isSpace() || c.unicode() < 32))
            continue;
        inicio = false;
        if (c == QLatin1Char('"')) {
            aspas = !aspas;
            continue;
        }
        if (c == separador && !aspas) {
            partes.append(atual);
            atual.clear();
            inicio = true;
            continue;
        }
        atual.append(c);
    }
    if (!atual.isEmpty())
        partes.append(atual);
    partes.removeAll(QString());
    return partes;
}

QString semMarcacao(const QString& texto)
{
    QString out;
    bool dentro = false;
    for (QChar c : texto) {
        if (c == QLatin1Char('<'))
            dentro = true;
        else if (c == QLatin1Char('>') && dentro)
            dentro = false;
        else if (!dentro)
            out.append(c);
    }
    return out;
}

}  // namespace

void TVIRuBoleto::EnviarEmail(const QString& sPara, const QString& sAssunto, const QStringList* sMensagem,
                              bool enviaPDF, const QStringList* sCC, const QStringList* anexos,
                              const QStringList*)
{
    if (!m_mail)
        throw EVIRuBoleto(QStringLiteral("Componente VIRuMail não associado"));
    m_mail->Clear();
    for (const QString& e : enderecos(sPara))
        m_mail->AddAddress(e);
    m_mail->SetSubject(sAssunto);
    if (sMensagem) {
        if (m_mail->IsHTML())
            m_mail->SetBody(*sMensagem);
        m_mail->SetAltBody(semMarcacao(sMensagem->join(QStringLiteral("\r\n"))));
    }
    m_mail->ClearAttachments();
    auto anexar = [this](const QString& arquivo) {
        m_mail->AddAttachment(arquivo, QFileInfo(arquivo).fileName(), true);
    };
    if (enviaPDF) {
        GerarPDF();
        if (m_fc->IndiceImprimirIndividual < 0)
            anexar(m_fc->NomeArquivo());
        else
            anexar(m_fc->NomeArquivoPDFIndividual(m_fc->NomeArquivo(), m_fc->IndiceImprimirIndividual));
    } else {
        GerarHTML();
        anexar(m_fc->NomeArquivo());
    }
    if (sCC) {
        for (const QString& e : *sCC)
            m_mail->AddCC(e);
    }
    if (anexos) {
        for (const QString& a : *anexos)
            anexar(a);
    }
    m_mail->Send();
}

void TVIRuBoleto::AdicionarMensagensPadroes(TVIRuTitulo& t, QStringList& linhas)
{
    if (!ImprimirMensagemPadrao)
        return;
    const QString data = QStringLiteral("dd/MM/yyyy");
    const QDate& venc = t.Vencimento();

    auto instrucao = [&](const QDate& quando, int dias, TVIRuTipoDiasIntrucao tipo, const QString& no,
                         const QString& em) {
        if (!quando.isValid())
            return;
        if (tipo == TVIRuTipoDiasIntrucao::diUteis) {
            linhas.append(no + QString::number(dias < 2 ? 1 : dias) + QStringLiteral("º dia útil após o vencimento"));
        } else {
            linhas.append(em + QString::number(std::abs(venc.daysTo(quando)))
                          + QStringLiteral(" dias corridos após o vencimento"));
        }
    };
    instrucao(t.DataProtesto(), t.DiasDeProtesto(), t.TipoDiasProtesto(), QStringLiteral("Protestar no "),
              QStringLiteral("Protestar em "));
    instrucao(t.DataNegativacao(), t.DiasDeNegativacao(), t.TipoDiasNegativacao(),
              QStringLiteral("Negativar no "), QStringLiteral("Negativar em "));

    if (!t.ValorAbatimento.isZero()) {
        QString s = QStringLiteral("Conceder abatimento de ") + FormataMoeda(t.ValorAbatimento);
        if (t.DataAbatimento.isValid())
            s += QStringLiteral(" para pagamento ate ") + t.DataAbatimento.toString(data);
        linhas.append(s);
    }

    auto desconto = [&](Currency valor, TVIRuTipoDesconto tipo, const QDate& quando) {
        if (valor.isZero())
            return;
        using D = TVIRuTipoDesconto;
        const bool percentual = tipo == D::tdPercentualAteDataInformada
            || tipo == D::tdPercentualSobreValorNominalDiaCorrido || tipo == D::tdPercentualSobreValorNominalDiaUtil;
        Currency v = valor;
        if (percentual)
            v = PercentualABNT(valor, t.ValorDocumento());
        const QString base = QStringLiteral("Conceder desconto de ") + FormataMoeda(v);
        QString s;
        switch (tipo) {
        case D::tdNaoConcederDesconto:
            if (quando.isValid())
                s = base + QStringLiteral(" para pagamento até ") + quando.toString(data);
            else if (v > Currency())
                s = base + QStringLiteral(" por dia de antecipaçao corrido.");
            break;
        case D::tdValorFixoAteDataInformada:
        case D::tdPercentualAteDataInformada:
            if (quando.isValid())
                s = base + QStringLiteral(" para pagamento até ") + quando.toString(data);
            break;
        case D::tdValorAntecipacaoDiaCorrido:
        case D::tdPercentualSobreValorNominalDiaCorrido:
            s = base + QStringLiteral(" por dia de antecipaçao corrido.");
            break;
        case D::tdValorAntecipacaoDiaUtil:
        case D::tdPercentualSobreValorNominalDiaUtil:
            s = base + QStringLiteral(" por dia de antecipaçao útil.");
            break;
        default:
            break;
        }
        linhas.append(s);
    };
    desconto(t.ValorDesconto, t.TipoDesconto, t.DataDesconto);
    desconto(t.ValorDesconto2, t.TipoDesconto2, t.DataDesconto2);
    desconto(t.ValorDesconto3, t.TipoDesconto3, t.DataDesconto3);

    if (!t.ValorMoraJuros.isZero()) {
        if (!t.CodigoMora().isEmpty() && t.CodigoMoraJuros == TVIRuCodigoJuros::cjIsento && t.ValorMoraJuros > Currency()) {
            if (t.CodigoMora() == QLatin1String("2") || t.CodigoMora() == QLatin1String("B"))
                t.CodigoMoraJuros = TVIRuCodigoJuros::cjTaxaMensal;
            else if (t.CodigoMora() == QLatin1String("1"))
                t.CodigoMoraJuros = TVIRuCodigoJuros::cjValorDia;
        }
        QString valor;
        switch (t.CodigoMoraJuros) {
        case TVIRuCodigoJuros::cjValorDia: valor = FormataMoeda(t.ValorMoraJuros) + QStringLiteral(" por dia"); break;
        case TVIRuCodigoJuros::cjTaxaMensal: valor = FormataNumeroGeral(t.ValorMoraJuros) + QStringLiteral("% ao mês"); break;
        case TVIRuCodigoJuros::cjValorMensal: valor = FormataMoeda(t.ValorMoraJuros) + QStringLiteral(" por mês"); break;
        case TVIRuCodigoJuros::cjTaxaDiaria: valor = FormataNumeroGeral(t.ValorMoraJuros) + QStringLiteral("% ao dia"); break;
        case TVIRuCodigoJuros::cjIsento: break;
        }
        QString quando;
        if (t.DataMoraJuros.isValid()) {
            quando = t.DataMoraJuros == venc ? QStringLiteral("após o vencimento")
                                             : QStringLiteral("a partir de ") + t.DataMoraJuros.toString(data);
        }
        linhas.append(QStringLiteral("Cobrar juros de %1 de atraso para pagamento %2.").arg(valor, quando));
    }

    if (!t.PercentualMulta.isZero()) {
        const QString quando = !t.DataMulta.isValid() || t.DataMulta <= venc
            ? QStringLiteral("após o vencimento") : QStringLiteral("a partir de ") + t.DataMulta.toString(data);
        const QString valor = FormataValorBR(t.PercentualMulta);
        if (t.MultaValorFixo)
            linhas.append(QStringLiteral("Cobrar multa de R$%1 para pagamento %2.").arg(valor, quando));
        else
            linhas.append(QStringLiteral("Cobrar multa de %1%  para pagamento %2.").arg(valor, quando));
    }

    if (t.DataLimitePagto.isValid()) {
        if (venc >= t.DataLimitePagto)
            linhas.append(QStringLiteral("Não Receber após o Vencimento."));
        else
            linhas.append(QStringLiteral("Não Receber após %1 dias do vencimento.").arg(venc.daysTo(t.DataLimitePagto)));
    }
}

std::vector<TVIRuOcorrenciaRemessa> TVIRuBoleto::GetOcorrenciasRemessa() const
{
    std::vector<TVIRuOcorrenciaRemessa> lista;
    for (int i = 0; i < kTiposOcorrencia; ++i) {
        const auto tipo = TVIRuTipoOcorrencia(i);
        if (EhTipoRemessa(tipo))
            lista.push_back({tipo, TipoOcorrenciaDescricaoPadrao(tipo)});
    }
    return lista;
}

std::vector<TVIRuOcorrenciaRetorno> TVIRuBoleto::GetOcorrenciasRetorno() const
{
    std::vector<TVIRuOcorrenciaRetorno> lista;
    for (int i = 0; i < kTiposOcorrencia; ++i) {
        const auto tipo = TVIRuTipoOcorrencia(i);
        if (EhTipoRetorno(tipo))
            lista.push_back({tipo, TipoOcorrenciaDescricaoPadrao(tipo)});
    }
    return lista;
}

QDate TVIRuBoleto::CalcularVencimentoBoletoFatorParaData(quint32 fatorVencimento, bool reset22Fev2025)
{
    if (fatorVencimento == 0)
        return {};
    if (reset22Fev2025)
        return QDate(2025, 2, 22).addDays(qint64(fatorVencimento) - 1000);
    return QDate(1997, 10, 7).addDays(fatorVencimento);
}
