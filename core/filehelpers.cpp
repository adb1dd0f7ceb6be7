#include "core/filehelpers.h"

#include "core/dialogs.h"
#include "core/usererror.h"

#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QString>

#include <zlib.h>

#include <stdexcept>

namespace {

constexpr qint64 kChunk = 64 * 1024;

class FileError : public UserError {
public:
    using UserError::UserError;
};

void openSource(QFile& file)
{
    if (!file.open(QIODevice::ReadOnly))
        throw FileError(QStringLiteral("não foi possível abrir %1: %2").arg(file.fileName(), file.errorString()));
}

void openTarget(QSaveFile& file)
{
    if (!file.open(QIODevice::WriteOnly))
        throw FileError(QStringLiteral("não foi possível criar %1: %2").arg(file.fileName(), file.errorString()));
}

void writeOut(QSaveFile& file, const char* data, qint64 size)
{
    if (file.write(data, size) != size)
        throw FileError(QStringLiteral("não foi possível gravar %1: %2").arg(file.fileName(), file.errorString()));
}

void commit(QSaveFile& file)
{
    if (!file.commit())
        throw FileError(QStringLiteral("não foi possível gravar %1: %2").arg(file.fileName(), file.errorString()));
}

struct Deflater {
    z_stream s{};
    Deflater()
    {
        if (deflateInit(&s, Z_BEST_SPEED) != Z_OK)
            throw FileError(QStringLiteral("compressão indisponível"));
    }
    ~Deflater() { deflateEnd(&s); }
};

struct Inflater {
    z_stream s{};
    Inflater()
    {
        if (inflateInit(&s) != Z_OK)
            throw FileError(QStringLiteral("descompressão indisponível"));
    }
    ~Inflater() { inflateEnd(&s); }
};

void compress(const QString& origem, const QString& destino)
{
    QFile in(origem);
    openSource(in);
    QSaveFile out(destino);
    openTarget(out);
    Deflater z;
    QByteArray buffer(kChunk, '\0');
    int flush = Z_NO_FLUSH;
    do {
        const QByteArray chunk = in.read(kChunk);
        if (in.error() != QFileDevice::NoError)
            throw FileError(QStringLiteral("não foi possível ler %1: %2").arg(origem, in.errorString()));
        flush = in.atEnd() ? Z_FINISH : Z_NO_FLUSH;
        z.s.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(chunk.constData()));
        z.s.avail_in = uInt(chunk.size());
        do {
            z.s.next_out = reinterpret_cast<Bytef*>(buffer.data());
            z.s.avail_out = uInt(buffer.size());
            deflate(&z.s, flush);
            writeOut(out, buffer.constData(), buffer.size() - z.s.avail_out);
        } while (z.s.avail_out == 0);
    } while (flush != Z_FINISH);
    commit(out);
}

void expand(const QString& origem, const QString& destino)
{
    QFile in(origem);
    openSource(in);
    QSaveFile out(destino);
    openTarget(out);
    Inflater z;
    QByteArray buffer(kChunk, '\0');
    int rc = Z_OK;
    while (rc != Z_STREAM_END) {
        const QByteArray chunk = in.read(kChunk);
        if (in.error() != QFileDevice::NoError)
            throw FileError(QStringLiteral("não foi possível ler %1: %2").arg(origem, in.errorString()));
        if (chunk.isEmpty())
            throw FileError(QStringLiteral("%1 está incompleto").arg(origem));
        z.s.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(chunk.constData()));
        z.s.avail_in = uInt(chunk.size());
        do {
            z.s.next_out = reinterpret_cast<Bytef*>(buffer.data());
            z.s.avail_out = uInt(buffer.size());
            rc = inflate(&z.s, Z_NO_FLUSH);
            if (rc == Z_NEED_DICT || rc == Z_DATA_ERROR || rc == Z_MEM_ERROR || rc == Z_STREAM_ERROR)
                throw FileError(QStringLiteral("%1 não é um arquivo comprimido válido").arg(origem));
            writeOut(out, buffer.constData(), buffer.size() - z.s.avail_out);
        } while (z.s.avail_out == 0 && rc != Z_STREAM_END);
    }
    commit(out);
}

// Like the Windows rule: the last extension of the file name is replaced, or one is added.
QString withExtension(const QString& path, const QString& extension)
{
    const QFileInfo info(path);
    const QString name = info.fileName();
    const qsizetype dot = name.lastIndexOf(QLatin1Char('.'));
    const QString base = dot > 0 ? name.left(dot) : name;
    const QString folder = path.left(path.size() - name.size());
    return folder + base + extension;
}

}  // namespace

bool ComprimeArquivo(const QString& origem, const QString& destino)
{
    try {
        compress(origem, destino + QLatin1String(".zip"));
    } catch (const FileError& e) {
        MostraMensagem(QStringLiteral("Erro: ") + e.message());
        return false;
    }
    MostraMensagem(QStringLiteral("Arquivo Comprimido sucesso"));
    return true;
}

bool DescompactaArquivo(const QString& origem, const QString& mostra)
{
    try {
        expand(origem, withExtension(origem, QStringLiteral(".exe")));
    } catch (const FileError& e) {
        MostraMensagem(QStringLiteral("Erro: ") + e.message());
        return false;
    }
    if (mostra == QLatin1String("S"))
        MostraMensagem(QStringLiteral("Arquivo Descomprimido sucesso"));
    return true;
}
