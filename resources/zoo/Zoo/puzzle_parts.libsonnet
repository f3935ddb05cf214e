// Written by tools/zoo/draw-animals: each animal's pieces and their centres in units on the board.
{
 "Cow": [
  {
   "part": "Cow_1",
   "x": -1.445,
   "y": 0.858
  },
  {
   "part": "Cow_2",
   "x": 1.105,
   "y": 0.858
  },
  {
   "part": "Cow_3",
   "x": -1.445,
   "y": -1.113
  },
  {
   "part": "Cow_4",
   "x": 1.105,
   "y": -1.113
  }
 ],
 "Sheep": [
  {
   "part": "Sheep_1",
   "x": -1.53,
   "y": 0.773
  },
  {
   "part": "Sheep_2",
   "x": 1.02,
   "y": 0.773
  },
  {
   "part": "Sheep_3",
   "x": -1.53,
   "y": -1.198
  },
  {
   "part": "Sheep_4",
   "x": 1.02,
   "y": -1.198
  }
 ],
 "Rabbit": [
  {
   "part": "Rabbit_1",
   "x": -1.275,
   "y": 0.773
  },
  {
   "part": "Rabbit_2",
   "x": 1.275,
   "y": 0.773
  },
  {
   "part": "Rabbit_3",
   "x": -1.283,
   "y": -1.198
  },
  {
   "part": "Rabbit_4",
   "x": 1.275,
   "y": -1.198
  }
 ],
 "Pig": [
  {
   "part": "Pig_1",
   "x": -1.445,
   "y": 0.858
  },
  {
   "part": "Pig_2",
   "x": 1.105,
   "y": 0.858
  },
  {
   "part": "Pig_3",
   "x": -1.445,
   "y": -1.113
  },
  {
   "part": "Pig_4",
   "x": 1.105,
   "y": -1.113
  }
 ],
 "Elephant": [
  {
   "part": "Elephant_1",
   "x": -1.36,
   "y": 0.858
  },
  {
   "part": "Elephant_2",
   "x": 1.19,
   "y": 0.858
  },
  {
   "part": "Elephant_3",
   "x": -1.36,
   "y": -1.113
  },
  {
   "part": "Elephant_4",
   "x": 1.19,
   "y": -1.113
  }
 ],
 "Panda": [
  {
   "part": "Panda_1",
   "x": -1.275,
   "y": 0.943
  },
  {
   "part": "Panda_2",
   "x": 1.275,
   "y": 0.943
  },
  {
   "part": "Panda_3",
   "x": -1.275,
   "y": -1.028
  },
  {
   "part": "Panda_4",
   "x": 1.275,
   "y": -1.028
  }
 ],
 "Tiger": [
  {
   "part": "Tiger_1",
   "x": -1.445,
   "y": 0.858
  },
  {
   "part": "Tiger_2",
   "x": 1.105,
   "y": 0.858
  },
  {
   "part": "Tiger_3",
   "x": -1.445,
   "y": -1.113
  },
  {
   "part": "Tiger_4",
   "x": 1.105,
   "y": -1.113
  }
 ],
 "Bear": [
  {
   "part": "Bear_1",
   "x": -1.445,
   "y": 0.858
  },
  {
   "part": "Bear_2",
   "x": 1.105,
   "y": 0.858
  },
  {
   "part": "Bear_3",
   "x": -1.445,
   "y": -1.113
  },
  {
   "part": "Bear_4",
   "x": 1.105,
   "y": -1.113
  }
 ],
 "Dog": [
  {
   "part": "Dog_1",
   "x": -1.445,
   "y": 0.858
  },
  {
   "part": "Dog_2",
   "x": 1.105,
   "y": 0.858
  },
  {
   "part": "Dog_3",
   "x": -1.445,
   "y": -1.113
  },
  {
   "part": "Dog_4",
   "x": 1.105,
   "y": -1.113
  }
 ],
 "Cat": [
  {
   "part": "Cat_1",
   "x": -1.445,
   "y": 0.858
  },
  {
   "part": "Cat_2",
   "x": 1.105,
   "y": 0.858
  },
  {
   "part": "Cat_3",
   "x": -1.445,
   "y": -1.113
  },
  {
   "part": "Cat_4",
   "x": 1.105,
   "y": -1.113
  }
 ],
 "Parrot": [
  {
   "part": "Parrot_1",
   "x": -1.19,
   "y": 0.858
  },
  {
   "part": "Parrot_2",
   "x": 1.36,
   "y": 0.858
  },
  {
   "part": "Parrot_3",
   "x": -1.19,
   "y": -1.113
  },
  {
   "part": "Parrot_4",
   "x": 1.36,
   "y": -1.113
  }
 ],
 "Hamster": [
  {
   "part": "Hamster_1",
   "x": -1.19,
   "y": 0.858
  },
  {
   "part": "Hamster_2",
   "x": 1.36,
   "y": 0.858
  },
  {
   "part": "Hamster_3",
   "x": -1.19,
   "y": -1.113
  },
  {
   "part": "Hamster_4",
   "x": 1.36,
   "y": -1.113
  }
 ]
}
