#include "sales/forms/fotosdav.h"

#include "core/dialogs.h"
#include "core/paths.h"
#include "platform/httpcliente.h"

#include <QDir>
#include <QFileInfo>
#include <QSaveFile>
#include <QUrl>
#include <QUrlQuery>

using namespace Qt::StringLiterals;

QString FotosDav::pasta(const QString& subpasta) const
{
    if (m_amb.pastaDocumentos.trimmed().isEmpty())
        return {};
    return Paths::resolve(m_amb.pastaDocumentos, subpasta);
}

QStringList FotosDav::fotosVenda(int numero) const
{
    const QString p = pasta(u"Vendas"_s);
    if (p.isEmpty() || !QDir(p).exists())
        return {};
    const QString inicio = QString::number(numero) + u"-"_s;
    QStringList r;
    for (const QString& nome : QDir(p).entryList(QDir::Files, QDir::Name | QDir::IgnoreCase))
        if (nome.startsWith(inicio, Qt::CaseInsensitive) && nome.mid(inicio.size()).contains(u'.'))
            r.append(nome.toUpper());
    return r;
}

QStringList FotosDav::fotosEntrega(const QString& entrega) const
{
    const QString p = pasta(u"Entregas"_s);
    if (p.isEmpty() || !QDir(p).exists())
        return {};
    const QString inicio = u"entrega-"_s + entrega + u"-"_s;
    QStringList r;
    for (const QString& nome : QDir(p).entryList(QDir::Files, QDir::Name | QDir::IgnoreCase))
        if (nome.startsWith(inicio, Qt::CaseInsensitive) && nome.endsWith(u".jpg"_s, Qt::CaseInsensitive))
            r.append(nome.toUpper());
    return r;
}

QString FotosDav::caminho(const QString& subpasta, const QString& nome) const
{
    const QString p = pasta(subpasta);
    if (p.isEmpty() || nomeSeguro(nome).isEmpty())
        return {};
    return Paths::resolve(p, nome);
}

QString FotosDav::nomeSeguro(const QString& nome)
{
    const QString n = nome.trimmed();
    if (n.isEmpty() || n.contains(u'/') || n.contains(u'\\') || n.contains(u".."_s) || n == u"."_s)
        return {};
    return n;
}

bool FotosDav::baixa(const QString& entrega, const QString& chave, const QString& nome)
{
    const QString arquivo = nomeSeguro(nome);
    if (arquivo.isEmpty()) {
        MostraMensagem(u"Nome de imagem inválido: "_s + nome);
        return false;
    }
    const QString p = pasta(u"Entregas"_s);
    if (p.isEmpty()) {
        MostraMensagem(u"Pasta de documentos não configurada."_s);
        return false;
    }
    const QString destino = Paths::resolve(p, arquivo);
    if (QFileInfo::exists(destino)) {
        MostraMensagem(u"A imagem já foi baixada: "_s + QDir::toNativeSeparators(destino));
        return false;
    }
    QUrl url(m_amb.enderecoServico + u"/v1-vexa/getimagensentregas"_s);
    QUrlQuery q;
    q.addQueryItem(u"ent_numero"_s, QString::fromLatin1(QUrl::toPercentEncoding(entrega)));
    q.addQueryItem(u"img_url"_s, QString::fromLatin1(QUrl::toPercentEncoding(chave)));
    url.setQuery(q);
    HttpCliente http;
    http.TimeOut = 30000;
    http.Cabecalhos = {u"Authorization: Bearer "_s + (m_amb.token ? m_amb.token() : QString()),
                       u"Accept: application/json;q=0.9,text/plain;q=0.9,text/html"_s,
                       u"Accept-Charset: UTF-8"_s};
    const HttpResposta r = http.Executar(u"GET"_s, url.toString(QUrl::FullyEncoded), {});
    if (r.status != 200) {
        MostraMensagem(u"Erro ao baixar a imagem: "_s + (r.status ? r.razao : r.erroTexto));
        return false;
    }
    if (!QDir().mkpath(p)) {
        MostraMensagem(u"Erro ao baixar a imagem: pasta inacessível."_s);
        return false;
    }
    // Written beside the target and renamed when complete: a broken write leaves nothing.
    QSaveFile f(destino);
    if (!f.open(QIODevice::WriteOnly) || f.write(r.corpo) != r.corpo.size() || !f.commit()) {
        MostraMensagem(u"Erro ao baixar a imagem: "_s + f.errorString());
        return false;
    }
    MostraMensagem(u"Imagem baixada com sucesso em: "_s + QDir::toNativeSeparators(destino));
    return true;
}
