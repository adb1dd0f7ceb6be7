# Builds the Sicoob fixtures from the record positions, independently of the C++ writer: the
# remittances expected from the titles of sicoob_test.cpp (dates and times masked with '#'),
# return files to read back, and the check digits and barcodes worked out digit by digit.
import os, datetime
out=os.path.dirname(os.path.abspath(__file__))
def rec(n, fields, fill=' '):
    line=[fill]*n
    for pos,val in fields:
        for i,ch in enumerate(val):
            line[pos-1+i]=ch
    s=''.join(line); assert len(s)==n, (len(s), fields[:2])
    return s
def z(v,w): s=str(v); assert len(s)<=w, (s,w); return s.rjust(w,'0')
def a(v,w): return v.ljust(w)[:w]
def b(v,w): return v.rjust(w)[:w]
def w(name, lines):
    with open(os.path.join(out,name),'wb') as f:
        f.write(('\r\n'.join(lines)+'\r\n').encode('cp1252'))
def up(t): return ''.join(c.upper() if 'a'<=c<='z' else c for c in t)   # the writers change only a-z

def dv(ag,cod,nn):
    s=ag.rjust(4,'0')+cod.rjust(10,'0')+nn.lstrip('0').rjust(7,'0')
    tot=sum(int(ch)*[3,1,9,7][i%4] for i,ch in enumerate(s))
    r=tot%11
    return 0 if r<=1 else 11-r
def fator(d): return (d-datetime.date(2000,7,3)).days%9000+1000
def barra(cart,ag,cod,modal,nn,parcela,venc,cents):
    nndv=nn.lstrip('0')+str(dv(ag,cod,nn))
    cauda = z(int(cod),9)+nndv.rjust(9,'0')+z(int(modal),2) if cart=='9' else z(int(modal),2)+z(int(cod),7)+nndv.rjust(8,'0')+z(max(parcela,1),3)
    s='7569'+z(fator(venc),4)+z(cents,10)+cart+ag+cauda
    tot=0; wt=2
    for ch in reversed(s):
        tot+=int(ch)*wt; wt=2 if wt==9 else wt+1
    d=11-tot%11
    if d==0 or d>9: d=1
    return s[:4]+str(d)+s[4:]
def m10(s):
    tot=0; wt=2
    for ch in reversed(s):
        p=int(ch)*wt; tot+=p//10+p%10; wt=3-wt
    return (10-tot%10)%10
def linha(bc):
    c1=bc[0:4]+bc[19:24]; c2=bc[24:34]; c3=bc[34:44]
    f=lambda c: c+str(m10(c))
    c1,c2,c3=f(c1),f(c2),f(c3)
    return '%s.%s %s.%s %s.%s %s %s'%(c1[:5],c1[5:],c2[:5],c2[5:],c3[:5],c3[5:],bc[4],bc[5:19])
assert dv('3069','5080709','0000001')==1
if __name__=='__main__':
    for args in [('1','3069','5080709','01','0000001',0,datetime.date(2025,3,10),15000),
                 ('3','3069','5080709','02','0000123',3,datetime.date(2025,6,30),23499),
                 ('9','4321','123456789','05','000054321',1,datetime.date(2026,1,15),99999999)]:
        bc=barra(*args); print(args[4], dv(args[1],args[2],args[4]), bc, linha(bc))

CNPJ='11222333000181'
NOME='José da Conceição'
# ---- CNAB 400 remittance (file date masked)
h=rec(400,[(1,'01REMESSA01'),(12,'COBRANÇA'),(27,'3069'),(31,'0'),(32,'005080709'),(47,b(up('Loja Exemplo Ltda'),30)),
           (77,a('756BANCOOBCED',18)),(95,'######'),(101,'0000007'),(395,'000001')])
def d4(s,nn,dig,seu,venc,cents,esp,aceite,mora,multa,ddesc,desc,msg,parc='01',dias='00'):
    return rec(400,[(1,'1'),(2,'02'),(4,CNPJ),(18,'3069'),(22,'0'),(23,'00123456'),(31,'7'),(32,'000000'),(38,a(seu,25)),
        (63,z(nn+dig,12)),(75,parc),(77,'00'),(86,'0'*16),(106,'2'),(107,'01'),(109,'01'),(111,a('NF1001-1',10)),
        (121,venc),(127,z(cents,13)),(140,'756'),(143,'3069'),(147,'0'),(148,esp),(150,aceite),(151,'020125'),
        (157,'00'),(159,'00'),(161,z(mora,6)),(167,z(multa,6)),(173,'2'),(174,ddesc),(180,z(desc,13)),(193,'9'),(194,'0'*25),
        (219,'01'),(221,'00052998224725'),(235,a(up(NOME),40)),(275,a('RUA DAS FLORES 100',37)),(312,a('CENTRO',15)),
        (327,'80010000'),(335,a('CURITIBA',15)),(350,'PR'),(352,a(msg,40)),(392,dias),(395,z(s,6))])
w('sicoob_remessa_400.rem',[h,
  d4(2,'0000001',str(dv('3069','5080709','1')),'TIT-1','100325',15000,'01','0',5000,20000,'010325',500,'NAO RECEBER APOS 30 DIASJUROS DE 1% AO M',dias='05'),
  d4(3,'0000002',str(dv('3069','5080709','2')),'TIT-2','200325',23499,'DM','1',0,0,'000000',0,'',parc='03'),
  rec(400,[(1,'9'),(395,'000004')])])

# ---- CNAB 240 remittance (file date and time, lot date masked)
fh=rec(240,[(1,'75600000'),(18,'2'),(19,CNPJ),(53,'0'),(54,'3069'),(58,'0'),(59,'000000123456'),(71,'7'),(72,'0'),
            (73,a('Loja Exemplo Ltda',30)),(103,a('SICOOB',30)),(143,'1'),(144,'#'*14),(158,'000007'),(164,'081'),(167,'00000')])
lh=rec(240,[(1,'75600011R01'),(14,'040'),(18,'2'),(19,'0'+CNPJ),(54,'0'),(55,'3069'),(59,'0'),(60,'000000123456'),(72,'7'),
            (74,a('Loja Exemplo Ltda',30)),(184,'00000007'),(192,'#'*8),(200,'00000000')])
def seg(n,l,mov): return [(1,'75600013'),(9,z(n,5)),(14,l),(16,mov)]
def P(n,mov,nndv,parc,venc,cents,esp,aceite,mora,jval,dcod,ddesc,dval,seu,prot,dias):
    return rec(240,seg(n,'P',mov)+[(18,'0'),(19,'3069'),(23,'0'),(24,'000000123456'),(36,'7'),(38,z(nndv,10)),(48,parc),
        (50,'01'),(52,'4'),(58,'1'),(59,'0'),(61,'2'),(62,'2'),(63,a('NF1001-1',15)),(78,venc),(86,z(cents,15)),(101,'00000'),
        (107,esp),(109,aceite),(110,'02012025'),(118,mora),(119,'00000000'),(127,z(jval,15)),(142,dcod),(143,ddesc),
        (151,z(dval,15)),(166,z(0,15)),(181,z(0,15)),(196,a(seu,25)),(221,prot),(222,dias),(224,'0'),(228,'09'),(230,'0'*10)])
def Q(n,mov,avt='0',avdoc='0'*15,avnome=''):
    return rec(240,seg(n,'Q',mov)+[(18,'1'),(19,'000052998224725'),(34,a(NOME,40)),(74,a('Rua das Flores 100 Sala 2',40)),
        (114,a('Centro',15)),(129,'80010000'),(137,a('Curitiba',15)),(152,'PR'),(154,avt),(155,avdoc),(170,a(avnome,30)),(210,'000')])
def R(n,mov,mcod,mdata,mval):
    return rec(240,seg(n,'R',mov)+[(18,'0'),(19,'0'*8),(27,z(0,15)),(42,'0'),(43,'0'*8),(51,'0'*15),(66,mcod),(67,mdata),
        (75,z(mval,15)),(200,'0'*8),(208,'000'),(211,'00000'),(217,'0'*12),(231,'0')])
def S(n,mov,msg):
    return rec(240,seg(n,'S',mov)+[(18,'3'),(19,a(msg,200))])
MSG=' Nao receber apos 30 diasJuros de 1% ao mes '
nd1=z(1,7)+str(dv('3069','5080709','1')); nd2=z(2,7)+str(dv('3069','5080709','2'))
w('sicoob_remessa_240.rem',[fh,lh,
  P(1,'01',nd1,'01','10032025',15000,'02','N','1',50,'1','01032025',500,'TIT-1','1','05'),Q(2,'01'),
  R(3,'01','2','11032025',200),S(4,'01',MSG),
  P(5,'01',nd2,'03','20032025',23499,'03','A','0',0,'0','00000000',0,'TIT-2','8','30'),
  Q(6,'01','1','000011144477735','Maria Souza'),R(7,'01','0','00000000',0),S(8,'01',''),
  rec(240,[(1,'75600015'),(18,z(10,6)),(24,z(2,6)),(30,z(38499,17)),(47,'0'*69)]),
  rec(240,[(1,'75699999'),(18,'000001'),(24,z(12,6)),(30,'000000')])])

# ---- CNAB 400 return
hr=rec(400,[(1,'02RETORNO01COBRANÇA'),(32,'5080709 '),(47,a('LOJA EXEMPLO LTDA',30)),(77,'756BANCOOBCED'),(95,'110325'),(101,'0000042'),(395,'000001')])
def r4(s,nn8,cart,code,ocor,seu,venc,cents,recebido,juros,credito='000000'):
    return rec(400,[(1,'1'),(2,'02'),(4,CNPJ),(18,'3069'),(22,'0'),(23,'00123456'),(31,'7'),(38,a(seu,25)),(67,nn8),
        (107,cart),(109,code),(111,ocor),(117,a('NF1001-1',10)),(147,venc),(153,z(cents,13)),(176,credito),(182,z(150,7)),
        (189,z(0,13)),(215,z(0,13)),(228,z(0,13)),(241,z(0,13)),(254,z(recebido,13)),(267,z(juros,13)),(280,z(0,13)),(395,z(s,6))])
a1=r4(2,'98765432','01','06','110325','TIT-1','100325',15000,15100,100,'120325')
a2=r4(3,'00000029','01','03','110325','TIT-2','200325',23499,0,0)
tr=rec(400,[(1,'9'),(395,'000004')])
w('sicoob_retorno_400.ret',[hr,a1,a2,tr])
w('sicoob_retorno_400_truncado.ret',[hr,a1,a2[:300]])
w('sicoob_retorno_400_valor_nao_numerico.ret',[hr,a1,a2[:152]+'0000002349X99'+a2[165:],tr])

# ---- CNAB 240 return
fr=rec(240,[(1,'75600000'),(18,'2'),(19,CNPJ),(53,'03069'),(58,'0'),(59,'000000123456'),(71,'7'),(73,a('LOJA EXEMPLO LTDA',30)),
            (103,a('SICOOB',30)),(143,'2'),(144,'11032025'),(152,'101500'),(158,'000042'),(164,'081')])
lr=rec(240,[(1,'75600011T01'),(14,'040'),(18,'2'),(19,'0'+CNPJ),(200,'12032025')])
def T(n,code,nn8,venc,cents,seu,pessoa,doc,motivos):
    return rec(240,[(1,'75600013'),(9,z(n,5)),(14,'T'),(16,code),(40,nn8),(58,'1'),(59,a('NF1001-1',15)),(74,venc),
        (82,z(cents,15)),(106,a(seu,25)),(133,pessoa),(134,doc),(149,a('JOSE DA CONCEICAO',40)),(199,z(150,15)),(214,motivos)])
def U(n,code,pago,recebido,ocor,credito,juros=0):
    return rec(240,[(1,'75600013'),(9,z(n,5)),(14,'U'),(16,code),(18,z(juros,15)),(33,z(0,15)),(48,z(0,15)),(63,z(0,15)),
        (78,z(pago,15)),(93,z(recebido,15)),(108,z(0,15)),(123,z(0,15)),(138,ocor),(146,credito)])
Wseg=rec(240,[(1,'75600013'),(9,z(5,5)),(14,'W'),(16,'28'),(29,'07')])
w('sicoob_retorno_240.ret',[fr,lr,
  T(1,'06','98765432','10032025',15000,'TIT-1','1','0000'+'52998224725','01  0300  '),U(2,'06',15100,15100,'11032025','12032025',100),
  T(3,'03','00000029','20032025',23499,'TIT-2','2','0'+CNPJ,'00  03    '),U(4,'03',0,0,'00000000','00000000'),Wseg,
  rec(240,[(1,'75600015'),(18,z(7,6))]),rec(240,[(1,'75699999'),(18,'000001'),(24,z(9,6))])])
