# Builds Bic's reference remittance and its returns from the record positions, independently
# of the C++ writer and reader, and prints the hand-checked digits and barcode.
import os, datetime
out=os.path.dirname(os.path.abspath(__file__))
def rec(n, fields, fill=' '):
    line=[fill]*n
    for pos,val in fields:
        for i,ch in enumerate(val):
            line[pos-1+i]=ch
    s=''.join(line); assert len(s)==n, (len(s), n)
    return s
def z(v,w): s=str(v).rjust(w,'0'); assert len(s)==w; return s
def a(v,w): return v.ljust(w)[:w]
def w(name, lines):
    with open(os.path.join(out,name),'wb') as f:
        f.write(('\r\n'.join(lines)+'\r\n').encode('cp1252'))
def soma(s, ultimo):
    tot=0; p=2
    for ch in reversed(s):
        tot+=int(ch)*p; p=2 if p==ultimo else p+1
    return tot
def dv_nn(s):
    r=soma(s,7)%11
    return 'P' if r==1 else '0' if r==0 else str(11-r)
def dv_arquivo(s):
    r=soma(s,9)%11
    return '0' if r==1 else '1' if r in (0,10) else str(11-r)
def fator(d): return z((d-datetime.date(2000,7,3)).days%9000+1000,4)
def dv_geral(c43):
    r=11-soma(c43,9)%11
    return '1' if r in (0,1,10,11) else str(r)
def barras(banco, venc, centavos, livre):
    c=banco+'9'+fator(venc)+z(centavos,10)+livre
    return c[:4]+dv_geral(c)+c[4:]

# beneficiary: CNPJ 11222333000181, transmission code 1234567, modality 019, code 123
def inicio(tipo, nn):
    return [(1,tipo),(2,'02'),(4,z(11222333000181,15)),(19,z(1234567,10)),(63,'0'),(64,nn+dv_arquivo('019'+nn))]
def det(seq, nn, seu, venc, valor, esp, instr, mora, multa_flag, dia_multa, multa, dias, ocorr='01'):
    return rec(400,inicio('1',nn)+[(108,'4'),(109,ocorr),(111,a(seu,10)),(121,venc),(127,z(valor,13)),(140,'32000900'),
        (148,esp),(150,'N'),(151,'020125'),(157,instr),(161,z(mora,13)),(174,'000000'),(180,z(0,13)),(193,z(0,13)),
        (206,z(0,13)),(219,'01'),(221,z(52998224725,15)),(236,a('JOSé DA CONCEIçãO',40)),(276,a('RUA DAS FLORES100',40)),
        (316,a('CENTRO',12)),(328,'80010000'),(336,a('CURITIBA',15)),(351,'PR'),(353,multa_flag),(354,dia_multa),
        (360,z(multa,13)),(392,dias),(394,'9'),(395,z(seq,6))])
def aval(seq, nn, tipo, doc):
    return rec(400,inicio('2',nn)+[(108,a('JOSé DA CONCEIçãO',40)),(148,tipo),(150,z(doc,15)),(395,z(seq,6))])
h=rec(400,[(1,'01REMESSA02'),(12,a('COBRANCA',15)),(27,z(1234567,10)),(44,'019'),(47,a('LOJA EXEMPLO LTDA',30)),
           (77,'320'),(80,a('BICBANCO',15)),(95,'######'),(101,'01600BPI'),(109,z(7,7)),(395,'000001')])
d1=det(2,'000456','TIT-456','100325',15000,'01','0700',0,'3','110325',0,'05')
a1=aval(3,'000456','02',11444777000161)
d2=det(4,'000457','TIT-457','200325',10000,'XX','0106',12,'2','210325',200,'  ')
a2=aval(5,'000457','  ',0)
d3=det(6,'000458','TIT-458','050425',99900,'01','9999',0,'3','060425',0,'  ',ocorr='31')
a3=aval(7,'000458','  ',0)
w('bic_remessa_400.rem',[h,d1,a1,d2,a2,d3,a3,rec(400,[(1,'9'),(395,z(8,6))])])

# --- return, in the common CNAB 400 reader's positions
def ret(seq, nn, code, valor, recebido, credito, motivos):
    return rec(400,[(1,'1'),(2,'02'),(4,'11222333000181'),(22,'009'),(26,'1234'),(30,'0012345'),(37,'6'),
        (38,a('TIT-'+str(int(nn)),25)),(71,nn),(109,code),(111,'110325'),(117,a('NF1001-1',10)),(147,'100325'),
        (153,z(valor,13)),(166,'237'),(169,'1234'),(176,z(150,13)),(189,z(0,13)),(215,z(0,13)),(228,z(0,13)),
        (241,z(0,13)),(254,z(recebido,13)),(267,z(0,13)),(280,z(0,13)),(296,credito),(319,motivos),(395,z(seq,6))])
rh=rec(400,[(1,'02RETORNO01COBRANCA'),(27,z(123,20)),(47,a('LOJA EXEMPLO LTDA',30)),(77,'237'),(80,a('BRADESCO',15)),
            (95,'110325'),(109,z(7,5)),(380,'120325'),(395,'000001')])
r1=ret(2,'000456','06',15000,15150,'120325','0000000000')
r2=ret(3,'000457','28',10000,0,'000000','1311000000')
r3=ret(4,'000458','99',99900,0,'000000','0800000000')
r4=ret(5,'000459','42',1000,0,'000000','0000000000')
t=rec(400,[(1,'9'),(2,'2'),(3,'01'),(5,'237'),(395,z(6,6))])
w('bic_retorno_400.ret',[rh,r1,r2,r3,r4,t])
w('bic_retorno_400_truncado.ret',[rh,r1,r2,r3,r4[:250]])
w('bic_retorno_400_sem_trailer.ret',[rh,r1,r2,r3,r4])
w('bic_retorno_400_outro_banco.ret',[rh[:76]+'341'+rh[79:],r1,t])
w('bic_retorno_400_valor_nao_numerico.ret',[rh,r1,r2[:160]+'X'+r2[161:],r3,r4,t])

if __name__=='__main__':
    print('nn', dv_nn('0919123000456'), 'soma', soma('0919123000456',7))
    for nn in ('000456','000457','000458'): print('arquivo', nn, dv_arquivo('019'+nn))
    print('barras', barras('237',datetime.date(2025,3,10),15000,'1234'+'09'+'19123000456'+'0012345'+'0'))
