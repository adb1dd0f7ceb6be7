# Builds ABC Brasil's reference CNAB 400 remittance from the record positions, independently of
# the C++ writer, and prints the hand-checked digits and barcode.
import os, sys, datetime
sys.dont_write_bytecode=True
from gerar_bic import rec, z, a, w, fator, dv_geral

def dv(s):
    tot=0; p=2
    for ch in reversed(s):
        v=int(ch)*p; tot+=v//10+v%10; p=1 if p==2 else 2
    r=tot%10
    return '0' if r==0 else str(10-r)
def barras(venc, centavos, livre):
    c='2469'+fator(venc)+z(centavos,10)+livre
    return c[:4]+dv_geral(c)+c[4:]
def nn(n, carteira='110'): return dv('1234'+carteira+z(n,10))
h=rec(400,[(1,'01REMESSA01'),(12,a('COBRANCA',15)),(27,a('ABC123',20)),(47,a('LOJA EXEMPLO LTDA',30)),(77,'246'),
           (80,a('ABC BRASIL',15)),(95,'######'),(395,'000001')])
def det(seq, n, insc, multa, carteira, ocorr, valor, esp, instr, dias, aval, carteira_txt='110'):
    return rec(400,[(1,'1'),(2,insc),(18,a('ABC123',20)),(38,a('TIT-'+str(n),25)),(63,z(n,10)),(73,nn(n,carteira_txt)),
        (90,multa),(108,carteira),(109,ocorr),(111,a('NF1001-1',10)),(121,'100325'),(127,z(valor,13)),(140,'24600000'),
        (148,esp),(150,'N'),(151,'020125'),(157,instr),(159,'00'),(161,z(0,13)),(174,'000000'),(180,z(0,13)),(193,z(0,13)),
        (206,z(0,13)),(219,'01'),(221,z(52998224725,14)),(235,a('JOSE DA CONCEICAO',30)),(275,a('RUA DAS FLORES 100 SALA 2',40)),
        (315,a('CENTRO',12)),(327,'80010000'),(335,a('CURITIBA',15)),(350,'PR'),(352,aval.rjust(30)),(392,z(dias,2)),(394,'0'),
        (395,z(seq,6))])
d1=det(2,71,'04'+'11444777000161','1'+z(300,13)+'01','4','01',15000,'01','00',5,'MERCADO BOA VISTA')
r5=rec(400,[(1,'5'),(122,'04'+'11444777000161'),(138,a('AVENIDA SAO JOAO 50 ',40)),(178,a('CENTRO',12)),(190,'01010000'),
            (198,a('SAO PAULO',15)),(213,'SP'),(395,z(3,6))])
r20=rec(400,[(1,'20'),(3,a('INFORMACAO UM',69)),(72,a('INFORMACAO DOIS',69)),(395,z(4,6))])
d2=det(5,72,'02'+'11222333000181','2'+z(20000,13)+'01','6','47',10000,'ME','10',0,'',carteira_txt='121')
def grupo(num, cent, data, chave): return num.ljust(15)+z(cent,13)+data+chave.rjust(44,'0')
CH='35250311222333000181550010000012341000012345'
g=[grupo('NF-%d'%i, 1000*i, '02012025', CH) for i in range(1,5)]
fill=' '*15+'0'*65
n1=rec(400,[(1,'4'),(2,g[0]+g[1]+g[2]),(395,z(6,6))])
n2=rec(400,[(1,'4'),(2,g[3]+fill+fill),(395,z(7,6))])
d3=det(8,73,'02'+'11222333000181','0'+z(0,13)+'00','0','01',9990,'01','10',0,'',carteira_txt='109')
w('abcbrasil_remessa_400.rem',[h,d1,r5,r20,d2,n1,n2,d3,rec(400,[(1,'9'),(395,z(9,6))])])
if __name__=='__main__':
    print('dv 71', nn(71))
    print('barras', barras(datetime.date(2025,3,10),15000,'1234'+'110'+'1234567'+z(71,10)+nn(71)))

# --- returns: CNAB 400 and CNAB 240
rh=rec(400,[(1,'02RETORNO01COBRANCA'),(47,a('LOJA EXEMPLO LTDA',30)),(77,'246'),(80,a('ABC BRASIL',15)),(95,'110325'),(395,'000001')])
def ret(seq, n, code, motivos, carac, esp, venc, credito):
    return rec(400,[(1,'1'),(2,'02'),(4,'11222333000181'),(18,a('ABC123',20)),(38,a('TIT-'+str(n),25)),(63,z(n,10)),(83,'110'),
        (108,carac),(109,code),(111,'110325'),(117,a('NF1001-1',10)),(147,venc),(153,z(15000,13)),(174,esp),(176,z(150,13)),
        (215,z(0,13)),(228,z(0,13)),(241,z(0,13)),(254,z(15120,13)),(267,z(120,13)),(378,motivos),(386,credito),(395,z(seq,6))])
t9=lambda seq: rec(400,[(1,'9'),(395,z(seq,6))])
w('abcbrasil_retorno_400.ret',[rh,ret(2,71,'06','000000','1','01','100325','120325'),ret(3,72,'03','00A100','2','99','000000','000000'),t9(4)])
w('abcbrasil_retorno_400_caracteristica_invalida.ret',[rh,ret(2,71,'06','000000','1','01','100325','120325'),
    ret(3,72,'03','00A100','X','99','000000','000000'),t9(4)])
r240=lambda f: rec(240,f)
fh=r240([(1,'24600000'),(18,'2'),(19,'11222333000181'),(33,a('ABC123',20)),(73,a('LOJA EXEMPLO LTDA',30)),(143,'2'),
         (144,'11032025'),(158,z(7,6))])
def T(seq, code, n, motivos):
    return r240([(1,'24600013'),(9,z(seq,5)),(14,'T'),(16,code),(47,z(n,10)),(58,'1'),(59,a('TIT-'+str(n),15)),(74,'10032025'),
        (82,z(15000,15)),(133,'1'),(134,z(52998224725,15)),(149,a('JOSE DA CONCEICAO',40)),(199,z(150,15)),(214,motivos)])
def U(seq, pago):
    return r240([(1,'24600013'),(9,z(seq,5)),(14,'U'),(18,z(120,15)),(33,z(0,15)),(48,z(0,15)),(63,z(0,15)),(78,z(pago,15)),
        (108,z(0,15)),(123,z(0,15)),(138,'12032025'),(146,'13032025')])
w('abcbrasil_retorno_240.ret',[fh,r240([(1,'24600011')]),U(1,1),T(2,'06',71,'0003      '),U(3,15120),T(4,'53',72,'ABCDEFGH  '),
    r240([(1,'24600015')]),r240([(1,'24699999')])])

# --- CNAB 240 remittance: an entry with an invoice (P, Q, R, S, Y) and a write-off (P, Q, R, S)
r240=lambda f: rec(240,f)
conv=a('987654',20)
fh240=r240([(1,'24600000'),(18,'2'),(19,'11222333000181'),(33,conv),(53,conv),(73,a('LOJA EXEMPLO LTDA',30)),
            (103,a('BANCO ABC BRASIL',30)),(143,'1'),(144,'#'*14),(158,z(7,6)),(164,'04000000')])
lh240=r240([(1,'2460001 R01'),(14,'030'),(18,'2'),(19,z(11222333000181,15)),(34,conv),(54,conv),(74,a('LOJA EXEMPLO LTDA',30)),
            (184,z(7,8)),(192,'#'*8),(200,'00000000')])
def seg(seq, letra, ocorr, campos): return r240([(1,'24600013'),(9,z(seq,5)),(14,letra),(16,ocorr)]+campos)
def P240(seq, ocorr, n, valor, juros, protesto, baixa):
    d=nn(n)
    return seg(seq,'P',ocorr,[(18,conv),(38,'500000'),(44,'019'),(47,z(n,10)),(57,d),(58,'1'),(59,'122'),(62,'2'),
        (63,a('TIT-'+str(n),15)),(78,'10032025'),(86,z(valor,15)),(101,'00000002'),(109,'N'),(110,'02012025'),(118,juros),
        (142,'000000000'),(151,z(0,45)),(196,a(z(n,10)+d,25)),(221,protesto),(224,baixa),(228,'090000000000')])
def Q240(seq, ocorr):
    return seg(seq,'Q',ocorr,[(18,'1'),(19,z(52998224725,15)),(34,a('José da Conceição',40)),(74,a('Rua das Flores 100Sala 2',40)),
        (114,a('Centro',15)),(129,'80010000'),(137,a('Curitiba',15)),(152,'PR'),(154,'0'),(155,z(0,15)),(210,'000')])
def R240(seq, ocorr, multa):
    return seg(seq,'R',ocorr,[(18,'0'*48),(66,multa)])
def S240(seq, ocorr, msg): return seg(seq,'S',ocorr,[(18,'101'),(21,a(msg,140)),(161,'01')])
y=seg(5,'Y','01',[(18,'52'),(20,a('NF-1',15)+z(1000,15)+'02012025'+'35250311222333000181550010000012341000012345'),
                  (102,' '*15+'0'*67)])
d1=[P240(1,'01',71,15000,'1'+'11032025'+z(5,15),'105','3000'),Q240(2,'01'),R240(3,'01','2'+'11032025'+z(20000,15)),
    S240(4,'01','Pagar até o vencimento'),y]
d2=[P240(6,'02',72,22500,'3'+'00000000'+z(0,15),'300','2000'),Q240(7,'02'),R240(8,'02','0'+'0'*23),S240(9,'02','')]
tl=r240([(1,'24600015'),(18,z(11,6)),(24,z(2,6)),(30,z(37500,17)),(47,z(0,69))])
ta=r240([(1,'24699999'),(18,'000001'),(24,z(13,6)),(30,'000000')])
w('abcbrasil_remessa_240.rem',[fh240,lh240]+d1+d2+[tl,ta])
