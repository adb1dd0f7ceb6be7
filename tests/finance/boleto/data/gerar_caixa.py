# Caixa slips worked out independently of the library: modulo 11 digits (weights 9..2, remainder,
# 10 gives 0), the free field with the modality digits interleaved, barcode and digitable line.
import os
from datetime import date
def m11(d):
    s=0;p=9
    for c in reversed(d):
        s+=int(c)*p; p=9 if p==2 else p-1
    r=s%11; return '0' if r==10 else str(r)
def dac(b):
    s=0;p=2
    for c in reversed(b):
        s+=int(c)*p; p=2 if p==9 else p+1
    r=11-s%11
    return '1' if r in (0,1,10,11) else str(r)
def m10(d):
    s=0;p=2
    for c in reversed(d):
        v=int(c)*p; s+=v//10+v%10; p=1 if p==2 else 2
    return str((10-s%10)%10)
def fator(v):
    f=(v-date(1997,10,7)).days
    while f>9999: f-=9000
    return '%04d'%f
def barras(cod,mod,nn,cent,venc):
    n=mod+nn.zfill(15)
    c=cod if len(cod)==7 else cod+m11(cod)
    l=c+n[2:5]+n[0]+n[5:8]+n[1]+n[8:17]; l+=m11(l)
    b='1049'+fator(venc)+'%010d'%cent+l
    b=b[:4]+dac(b)+b[4:]
    return b
def linha(b):
    f1=b[0:4]+b[19:24]; f2=b[24:34]; f3=b[34:44]
    g=lambda f: f[:5]+'.'+f[5:]+m10(f)
    return g(f1)+' '+g(f2)+' '+g(f3)+' '+b[4]+' '+b[5:19]

if __name__ == '__main__':
    print(m11('654321'), m11('14000000000000001'), m11('24000000000098765'))
    for args in [('654321', '14', '98765', 10000, date(2025, 3, 10)),
                 ('654321', '24', '98765', 123456, date(2025, 2, 22)),
                 ('1234567', '11', '123456789012345', 1, date(2025, 3, 10)),
                 ('0005678', '21', '42', 999999, date(2025, 3, 10))]:
        b = barras(*args)
        print(b, linha(b))


# CNAB 240 return files of Caixa: each record is placed field by field at its positions.
def registro(tamanho, campos):
    linha = [' '] * tamanho
    for inicio, texto in campos:
        for i, ch in enumerate(texto):
            linha[inicio - 1 + i] = ch
    texto = ''.join(linha)
    assert len(texto) == tamanho, texto
    return texto


def header240():
    return [registro(240, [(1, '10400000'), (18, '2'), (19, '11222333000181'), (53, '01234'), (58, '0'),
                           (59, '654321'), (73, 'LOJA EXEMPLO LTDA'), (103, 'CAIXA ECONOMICA FEDERAL'),
                           (143, '2'), (144, '15052024'), (158, '000042'), (164, '050')]),
            registro(240, [(1, '10400011T0100030'), (18, '2'), (19, '011222333000181'), (184, '00000042'),
                           (192, '15052024'), (200, '16052024')])]


def segmento_t(seq, codigo, modalidade, nosso, motivo, banco='104'):
    return registro(240, [(1, '10400013'), (9, '%05d' % seq), (14, 'T'), (16, codigo), (18, '01234'),
                          (40, modalidade), (42, nosso), (59, 'NF1001     '), (74, '10052024'),
                          (82, '000000000012345'), (97, banco), (100, '01234'), (106, 'TIT-' + nosso.lstrip('0')),
                          (133, '1'), (134, '000052998224725'), (149, 'JOSE DA CONCEICAO'),
                          (199, '000000000000250'), (214, motivo)])


def segmento_u(seq, ocorrencia, credito):
    return registro(240, [(1, '10400013'), (9, '%05d' % seq), (14, 'U'), (16, '06'), (18, '000000000000100'),
                          (33, '000000000000000'), (48, '000000000000000'), (63, '000000000000000'),
                          (78, '000000000012445'), (93, '000000000012195'), (108, '000000000000000'),
                          (123, '000000000000000'), (138, ocorrencia), (146, credito)])


def trailers(registros):
    return [registro(240, [(1, '10400015'), (18, '%06d' % (registros + 2))]),
            registro(240, [(1, '10499999'), (18, '000001'), (24, '%06d' % (registros + 4))])]


def gravar(nome, linhas):
    with open(os.path.join(os.path.dirname(os.path.abspath(__file__)), nome), 'w', newline='') as f:
        f.write('\r\n'.join(linhas) + '\r\n')


def retorno240(segmentos):
    return header240() + segmentos + trailers(len(segmentos))


if __name__ == '__main__':
    gravar('caixa_retorno_240.ret', retorno240([
        segmento_t(1, '06', '14', '000000000098765', '0302', '000'),
        segmento_u(2, '15052024', '16052024'),
        segmento_t(3, '03', '24', '000000000000042', '08'),
        segmento_u(4, '00000000', '00000000'),
    ]))
    gravar('caixa_retorno_240_valor_nao_numerico.ret', retorno240([
        segmento_t(1, '06', '14', '000000000098765', '0302', 'ABC'),
        segmento_u(2, '15052024', '16052024'),
        segmento_t(3, '03', '24', '000000000000042', '08'),
        segmento_u(4, '00000000', '00000000'),
    ]))
    gravar('caixa_retorno_240_outro_banco.ret', ['237' + l[3:] for l in retorno240([segmento_t(1, '02', '14', '000000000000001', '00')])])


# CNAB 400 return of Caixa: a settled title ("1"), a refused one read from a "7" line, a line
# "3" that is no title, and the trailer.
def detalhe400(tipo, modalidade, nosso, ocorrencia, motivo='00', valor='0000000015000'):
    return registro(400, [(1, tipo), (2, '02'), (4, '11222333000181'), (32, 'TIT-' + nosso.lstrip('0')),
                          (57, modalidade), (59, nosso), (80, motivo), (109, ocorrencia), (111, '150524'),
                          (117, 'NF1001    '), (147, '100524'), (153, valor), (176, '0000000000250'),
                          (215, '0000000000000'), (228, '0000000000000'), (241, '0000000000000'),
                          (254, '0000000014750'), (267, '0000000000000'), (280, '0000000000000'),
                          (294, '160524')])


def retorno400(detalhes):
    header = registro(400, [(1, '02RETORNO01COBRANCA'), (27, '1234'), (31, '654321'),
                            (47, 'LOJA EXEMPLO LTDA'), (77, '104C ECON FEDERAL'), (95, '150524'), (390, '00042'),
                            (395, '000001')])
    linhas = [header] + detalhes
    linhas.append(registro(400, [(1, '9'), (395, '%06d' % (len(linhas) + 1))]))
    return linhas


if __name__ == '__main__':
    gravar('caixa_retorno_400.ret', retorno400([
        detalhe400('1', '14', '000000000098765', '21'),
        detalhe400('7', '24', '000000000000042', '99', '25'),
        registro(400, [(1, '3'), (395, '000004')]),
    ]))
    gravar('caixa_retorno_400_valor_nao_numerico.ret', retorno400([
        detalhe400('1', '14', '000000000098765', '21', valor='00000000150X0'),
        detalhe400('7', '24', '000000000000042', '99', '25'),
    ]))


if __name__ == '__main__':
    # Layout version 047: the account takes six characters and its digit moves to position 65.
    linhas = retorno240([segmento_t(1, '02', '14', '000000000000001', '00')])
    linhas[0] = linhas[0][:58] + '6543210' + linhas[0][65:163] + '047' + linhas[0][166:]
    gravar('caixa_retorno_240_versao047.ret', linhas)
