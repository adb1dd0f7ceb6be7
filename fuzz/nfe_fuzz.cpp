// Feeds arbitrary bytes, of any size, to one of the NF-e readers (built once per reader): the
// XML reader, the INI reader (as a text, never as a file name) or the TXT reader. A refusal is an EVIRuException; anything
// else (a crash, a hang, a leak, another exception, undefined behaviour) is a finding.
#include "fiscal/dfe/leitor.h"
#include "fiscal/dfe/vizadaruzudoveziv.h"
#include "fiscal/nfe/nfeinireader.h"
#include "fiscal/nfe/nfer.h"
#include "fiscal/nfe/nfertxt.h"

#include <QByteArray>
#include <QRegularExpression>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* dados, size_t tamanho)
{
    const QByteArray bytes(reinterpret_cast<const char*>(dados), qsizetype(tamanho));
    const QString texto = TextoDoArquivoXML(bytes);
#ifdef FUZZ_NFE_XML
    {
        TNFe nfe;
        TNFeR r(nfe);
        r.Leitor.Arquivo = texto;
        try {
            r.LerXml();
        } catch (const EVIRuException&) {
        }
    }
#elif defined(FUZZ_NFE_INI)
    {
        TNFe nfe;
        TNFeIniReader r(nfe);
        try {
            r.LerIni(QStringLiteral("[infNFe]\nversao=4.00\n") + texto);
        } catch (const EVIRuException&) {
        }
    }
#else
    {
        TNFe nfe;
        TNFeRTXT r(nfe);
        r.ConteudoArquivo = (QStringLiteral("NOTAFISCAL|1\nA|4.00|NFe\n") + texto).split(u'\n');
        try {
            r.LerTxt();
        } catch (const EVIRuException&) {
        }
    }
#endif
    return 0;
}
