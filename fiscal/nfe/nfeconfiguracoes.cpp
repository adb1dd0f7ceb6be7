#include "fiscal/nfe/nfeconfiguracoes.h"

#include "core/inifile.h"
#include "core/secrets.h"
#include "fiscal/dfe/dfecomponente.h"

#include <QDir>

namespace {

const QString kNFe = QStringLiteral("NFe");

}  // namespace

// ---- TGeralConfNFe

void TGeralConfNFe::setModeloDF(TfscModeloDF valor)
{
    m_modeloDF = valor;
    m_modeloDFCodigo = ModeloDFParaTexto(valor).toInt();
}

void TGeralConfNFe::setIdCSC(const QString& valor)
{
    if (valor == m_idCSC)
        return;
    bool ok = false;
    const qint64 numero = valor.trimmed().toLongLong(&ok);
    m_idCSC = QString::number(ok ? numero : 0).rightJustified(6, u'0').left(6);
}

void TGeralConfNFe::setCSC(const QString& valor)
{
    if (valor == m_csc)
        return;
    m_csc = valor.trimmed();
}

void TGeralConfNFe::Assign(const TGeralConf& de)
{
    TGeralConf::Assign(de);
    const auto* nfe = dynamic_cast<const TGeralConfNFe*>(&de);
    if (!nfe)
        return;
    setModeloDF(nfe->ModeloDF());
    VersaoDF = nfe->VersaoDF;
    AtualizarXMLCancelado = nfe->AtualizarXMLCancelado;
    setIdCSC(nfe->IdCSC());
    setCSC(nfe->CSC());
    VersaoQRCode = nfe->VersaoQRCode;
    CamposFatObrigatorios = nfe->CamposFatObrigatorios;
    ForcarGerarTagRejeicao938 = nfe->ForcarGerarTagRejeicao938;
    ForcarGerarTagRejeicao906 = nfe->ForcarGerarTagRejeicao906;
}

void TGeralConfNFe::GravarIni(IniFile& ini) const
{
    TGeralConf::GravarIni(ini);
    const QString s = m_raiz.SessaoIni();
    ini.writeString(s, QStringLiteral("IdCSC"), m_idCSC);
    ini.writeString(s, QStringLiteral("CSC"), m_raiz.CifrarSegredo(m_csc));
    ini.writeInteger(s, QStringLiteral("ModeloDF"), int(m_modeloDF));
    ini.writeInteger(s, QStringLiteral("VersaoDF"), int(VersaoDF));
    ini.writeBool(s, QStringLiteral("AtualizarXMLCancelado"), AtualizarXMLCancelado);
    ini.writeInteger(s, QStringLiteral("VersaoQRCode"), int(VersaoQRCode));
    ini.writeBool(s, QStringLiteral("CamposFatObrigatorios"), CamposFatObrigatorios);
    // The key keeps its old name; files already written rely on it.
    ini.writeInteger(s, QStringLiteral("TagNT2018005"), int(ForcarGerarTagRejeicao938));
    ini.writeInteger(s, QStringLiteral("ForcarGerarTagRejeicao906"), int(ForcarGerarTagRejeicao906));
}

void TGeralConfNFe::LerIni(IniFile& ini)
{
    TGeralConf::LerIni(ini);
    const QString s = m_raiz.SessaoIni();
    setIdCSC(ini.readString(s, QStringLiteral("IdCSC"), m_idCSC));
    // A CSC left in clear by an older file is read and written back encrypted.
    const QString guardado = ini.readString(s, QStringLiteral("CSC"));
    if (!guardado.isEmpty()) {
        bool legado = false;
        const QString csc = Secrets::isEncrypted(guardado) ? m_raiz.DecifrarSegredo(guardado) : guardado;
        legado = !Secrets::isEncrypted(guardado);
        setCSC(csc);
        if (legado)
            ini.writeString(s, QStringLiteral("CSC"), m_raiz.CifrarSegredo(m_csc));
    }
    setModeloDF(TfscModeloDF(ini.readInteger(s, QStringLiteral("ModeloDF"), int(m_modeloDF))));
    VersaoDF = TfscVersaoDF(ini.readInteger(s, QStringLiteral("VersaoDF"), int(VersaoDF)));
    AtualizarXMLCancelado = ini.readBool(s, QStringLiteral("AtualizarXMLCancelado"), AtualizarXMLCancelado);
    VersaoQRCode = TfscVersaoQrCode(ini.readInteger(s, QStringLiteral("VersaoQRCode"), int(VersaoQRCode)));
    CamposFatObrigatorios = ini.readBool(s, QStringLiteral("CamposFatObrigatorios"), CamposFatObrigatorios);
    ForcarGerarTagRejeicao938 = TForcarGeracaoTag(ini.readInteger(s, QStringLiteral("TagNT2018005"),
                                                                  int(ForcarGerarTagRejeicao938)));
    ForcarGerarTagRejeicao906 = TForcarGeracaoTag(ini.readInteger(s, QStringLiteral("ForcarGerarTagRejeicao906"),
                                                                  int(ForcarGerarTagRejeicao906)));
}

// ---- TArquivosConfNFe

void TArquivosConfNFe::Assign(const TArquivosConf& de)
{
    TArquivosConf::Assign(de);
    const auto* nfe = dynamic_cast<const TArquivosConfNFe*>(&de);
    if (!nfe)
        return;
    EmissaoPathNFe = nfe->EmissaoPathNFe;
    SalvarEvento = nfe->SalvarEvento;
    SalvarApenasNFeProcessadas = nfe->SalvarApenasNFeProcessadas;
    NormatizarMunicipios = nfe->NormatizarMunicipios;
    PathNFe = nfe->PathNFe;
    PathInu = nfe->PathInu;
    PathEvento = nfe->PathEvento;
    PathArquivoMunicipios = nfe->PathArquivoMunicipios;
}

void TArquivosConfNFe::GravarIni(IniFile& ini) const
{
    TArquivosConf::GravarIni(ini);
    const QString s = m_raiz.SessaoIni();
    ini.writeBool(s, QStringLiteral("SalvarEvento"), SalvarEvento);
    ini.writeBool(s, QStringLiteral("SalvarApenasNFeProcessadas"), SalvarApenasNFeProcessadas);
    ini.writeBool(s, QStringLiteral("EmissaoPathNFe"), EmissaoPathNFe);
    ini.writeBool(s, QStringLiteral("NormatizarMunicipios"), NormatizarMunicipios);
    ini.writeString(s, QStringLiteral("PathNFe"), PathNFe);
    ini.writeString(s, QStringLiteral("PathInu"), PathInu);
    ini.writeString(s, QStringLiteral("PathEvento"), PathEvento);
    ini.writeString(s, QStringLiteral("PathArquivoMunicipios"), PathArquivoMunicipios);
}

void TArquivosConfNFe::LerIni(IniFile& ini)
{
    TArquivosConf::LerIni(ini);
    const QString s = m_raiz.SessaoIni();
    SalvarEvento = ini.readBool(s, QStringLiteral("SalvarEvento"), SalvarEvento);
    SalvarApenasNFeProcessadas = ini.readBool(s, QStringLiteral("SalvarApenasNFeProcessadas"), SalvarApenasNFeProcessadas);
    EmissaoPathNFe = ini.readBool(s, QStringLiteral("EmissaoPathNFe"), EmissaoPathNFe);
    NormatizarMunicipios = ini.readBool(s, QStringLiteral("NormatizarMunicipios"), NormatizarMunicipios);
    PathNFe = ini.readString(s, QStringLiteral("PathNFe"), PathNFe);
    PathInu = ini.readString(s, QStringLiteral("PathInu"), PathInu);
    PathEvento = ini.readString(s, QStringLiteral("PathEvento"), PathEvento);
    PathArquivoMunicipios = ini.readString(s, QStringLiteral("PathArquivoMunicipios"), PathArquivoMunicipios);
}

QString TArquivosConfNFe::GetPathNFe(const QDateTime& data, const QString& cnpj, const QString& ie, int modelo)
{
    QString descricao;
    if (modelo == 55)
        descricao = QStringLiteral("NFe");
    else if (modelo == 65)
        descricao = QStringLiteral("NFCe");
    else if (modelo == 0 && m_raiz.Owner())
        descricao = m_raiz.Owner()->GetNomeModeloDFe();
    return GetPath(PathNFe, descricao, cnpj, ie, data, descricao);
}

QString TArquivosConfNFe::GetPathInu(const QString& cnpj, const QString& ie, const QString& aModelo)
{
    return GetPath(PathInu, QStringLiteral("Inu"), cnpj, ie, {}, aModelo);
}

QString TArquivosConfNFe::GetPathEvento(TfscTpEvento tipoEvento, const QString& cnpj, const QString& ie,
                                        const QDateTime& data)
{
    QString dir = GetPath(PathEvento, QStringLiteral("Evento"), cnpj, ie, data);
    if (AdicionarLiteral) {
        if (!dir.endsWith(u'/'))
            dir += u'/';
        dir += TpEventoParaNome(tipoEvento);
        QDir().mkpath(dir);
    }
    return dir;
}

// ---- TConfiguracoesNFe

TConfiguracoesNFe::TConfiguracoesNFe(TVIRuDFe* owner)
    : TConfiguracoes(owner, kNFe)
{
}

std::unique_ptr<TGeralConf> TConfiguracoesNFe::CriarGeralConf()
{
    return std::make_unique<TGeralConfNFe>(*this);
}

std::unique_ptr<TArquivosConf> TConfiguracoesNFe::CriarArquivosConf()
{
    return std::make_unique<TArquivosConfNFe>(*this);
}

std::unique_ptr<TWebServicesConf> TConfiguracoesNFe::CriarWebServicesConf()
{
    auto ws = std::make_unique<TWebServicesConf>(*this);
    ws->ResourceName = QStringLiteral("VIRuNFeServicos");
    return ws;
}
